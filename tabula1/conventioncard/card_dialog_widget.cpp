#include "tabula1/conventioncard/card_dialog_widget.h"

#include <QFileDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include "platform/qtkit/plain_text.h"
#include "tabula1/conventioncard/card_page_widget.h"
#include "tabula1/conventioncard/page_screen.h"
#include "tabula1/conventioncard/print_card.h"
#include "tabula1/conventioncard/print_layout.h"

namespace conventioncard {

namespace {

constexpr char kCardFilters[] = "Convention card files (*.cct);;All Files (*.*)";

// Asks through message boxes and the file dialogs, over the card dialog.
class WindowUser : public CardDialogUser {
  public:
    explicit WindowUser(QWidget* owner) : owner_(owner) {}

    bool AskYesNo(const std::string& text, const std::string& caption) override {
        qtkit::PlainMessageBox box(QMessageBox::Question, QString::fromStdString(caption),
                                   QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No,
                                   owner_);
        return box.exec() == QMessageBox::Yes;
    }
    void Tell(const std::string& text, const std::string& caption) override {
        qtkit::PlainMessageBox box(QMessageBox::Information, QString::fromStdString(caption),
                                   QString::fromStdString(text), QMessageBox::Ok, owner_);
        box.exec();
    }
    std::filesystem::path PickOpenFile(const std::filesystem::path& folder) override {
        return QFileDialog::getOpenFileName(owner_, "Open Convention Card",
                                            QString::fromStdString(folder.string()), kCardFilters)
            .toStdString();
    }
    std::filesystem::path PickSaveFile(const std::filesystem::path& folder) override {
        QFileDialog dialog(owner_, "Save Convention Card", QString::fromStdString(folder.string()),
                           kCardFilters);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix("cct");
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return {};
        }
        return dialog.selectedFiles().front().toStdString();
    }

  private:
    QWidget* owner_;
};

}  // namespace

CardDialogWidget::CardDialogWidget(std::filesystem::path module_folder,
                                   std::filesystem::path data_folder, QWidget* parent)
    : QDialog(parent), model_(std::move(module_folder), std::move(data_folder)) {
    setModal(false);
    setFont(QFont("MS Sans Serif", 8));
    tabs_ = new QTabBar;
    for (int tab = 0; tab < kTabCount; ++tab) {
        tabs_->addTab(TabCaption(tab));
    }
    connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) { SelectTab(tab); });

    auto* page_row = new QHBoxLayout;
    page_row->setContentsMargins(0, 0, 0, 0);
    page_row->setSpacing(0);
    for (int page = 0; page < kPageCount; ++page) {
        pages_[page] = new CardPageWidget(model_.card().page(page), PageScreenAt(page));
        pages_[page]->setObjectName(QString("page%1").arg(page));
        page_row->addWidget(pages_[page], page == 3 ? 3 : 2);
    }

    const struct {
        const char* text;
        std::function<void()> run;
    } commands[] = {
        {"New",
         [this] {
             model_.New();
             Refresh();
         }},
        {"Load", [this] { Run(&CardDialogModel::Load); }},
        {"Save", [this] { Run(&CardDialogModel::Save); }},
        {"Load My CC", [this] { Run(&CardDialogModel::LoadMyCC); }},
        {"Save My CC", [this] { Run(&CardDialogModel::SaveMyCC); }},
        {"Set CC",
         [this] {
             if (table_ != nullptr) {
                 model_.SetCC(*table_);
             }
         }},
        {"&Print Page", [this] { PrintCard(); }},
        {"Close", [this] { reject(); }},
    };
    auto* button_row = new QHBoxLayout;
    button_row->addStretch(1);
    for (const auto& command : commands) {
        auto* button = new QPushButton(command.text);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, command.run);
        buttons_[command.text] = button;
        button_row->addWidget(button);
    }
    button_row->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(page_row, 1);
    layout->addLayout(button_row);

    model_.Created();
    Refresh();
}

void CardDialogWidget::ShowCard(bool ours, bool seat_captions, bool money_room,
                                bool partner_robot) {
    model_.ShowCard(ours, seat_captions, money_room, partner_robot);
    Refresh();
}

void CardDialogWidget::Show() {
    show();
    raise();
    activateWindow();
}

void CardDialogWidget::SelectTab(int tab) {
    model_.SelectTab(tab);
    Refresh();
}

void CardDialogWidget::Refresh() {
    setWindowTitle(QString::fromStdString(model_.caption()));
    {
        const QSignalBlocker blocker(tabs_);
        tabs_->setCurrentIndex(model_.tab());
    }
    const std::vector<int> shown = PagesOfTab(model_.tab());
    for (int page = 0; page < kPageCount; ++page) {
        pages_[page]->Refresh();
        pages_[page]->setVisible(std::find(shown.begin(), shown.end(), page) != shown.end());
    }
    for (const char* name : {"New", "Load", "Load My CC", "Save My CC"}) {
        buttons_[name]->setEnabled(model_.CardButtonsEnabled());
    }
    buttons_["Set CC"]->setEnabled(model_.SetCCEnabled());
}

QImage CardDialogWidget::CapturePage() const {
    QRect shown;
    for (int page : PagesOfTab(model_.tab())) {
        shown |= QRect(pages_[page]->mapTo(this, QPoint(0, 0)), pages_[page]->size());
    }
    QImage picture(kPrintPictureWidth, kPrintPictureHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The pages are laid out by the toolkit, so they are scaled into the picture whole rather
    // than cut at its edges.
    const QImage screen = const_cast<CardDialogWidget*>(this)->grab(shown).toImage().scaled(
        picture.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&picture);
    painter.drawImage(QPoint(0, 0), screen);
    return picture;
}

void CardDialogWidget::reject() {
    WindowUser user(this);
    if (!model_.Close(user)) {
        return;
    }
    hide();
    if (table_ != nullptr) {
        table_->SetFocusChat();
    }
}

void CardDialogWidget::Run(void (CardDialogModel::*command)(CardDialogUser&)) {
    WindowUser user(this);
    (model_.*command)(user);
    Refresh();
}

void CardDialogWidget::PrintCard() {
    const QImage picture = CapturePage();
    const std::string heading =
        model_.card().page(PagesOfTab(model_.tab()).front()).GetPrintHeading();
    QPrinter printer;
    printer.setDocName(kPrintDocumentName);
    QPrintDialog dialog(&printer, this);
    PresetPrintDialog(dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    PrintCardPage(printer, heading, picture);
}

}  // namespace conventioncard
