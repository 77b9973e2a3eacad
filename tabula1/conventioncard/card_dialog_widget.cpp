#include "tabula1/conventioncard/card_dialog_widget.h"

#include <algorithm>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>

#include "platform/qtkit/dialog_units.h"
#include "platform/qtkit/plain_text.h"
#include "sundrykit/ql_font.h"
#include "tabula1/conventioncard/card_file_dialog.h"
#include "tabula1/conventioncard/card_page_widget.h"
#include "tabula1/conventioncard/page_screen.h"
#include "tabula1/conventioncard/print_card.h"
#include "tabula1/conventioncard/print_layout.h"

namespace conventioncard {

namespace {

// Pages stand below the tab captions, 1 pixel from the left; the signals page to the right of the
// slam page before it.
constexpr int kPageLeft = 1;
constexpr int kPageTop = 23;
constexpr int kRightPage = 4;
constexpr int kRightPageLeft = 444;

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
        return CardFileDialog(owner_, CardFileDialog::Mode::kOpen, folder).Pick();
    }
    std::filesystem::path PickSaveFile(const std::filesystem::path& folder) override {
        return CardFileDialog(owner_, CardFileDialog::Mode::kSave, folder).Pick();
    }

  private:
    QWidget* owner_;
};

}  // namespace

CardDialogWidget::CardDialogWidget(std::filesystem::path module_folder,
                                   std::filesystem::path data_folder, QWidget* parent)
    : QDialog(parent), model_(std::move(module_folder), std::move(data_folder)) {
    using qtkit::DialogUnits;
    setModal(false);
    setFont(TemplateFont().GetFont());
    tabs_ = new QTabBar(this);
    tabs_->setExpanding(false);
    for (int tab = 0; tab < kTabCount; ++tab) {
        tabs_->addTab(TabCaption(tab));
    }
    connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) { SelectTab(tab); });

    // Each page takes its template's size, and more where the desktop's font needs it; the
    // dialog holds the largest of them whatever the tab, so it keeps one size.
    QSize size = DialogUnits::Size(527, 250);
    const int pane_bottom = DialogUnits::Y(1 + 224);
    // The captions of a style with taller tabs push the pages down.
    const int page_top = std::max(kPageTop, DialogUnits::Y(1) + tabs_->sizeHint().height());
    int right_page_left = kRightPageLeft;
    int bottom = pane_bottom;
    for (int page = 0; page < kPageCount; ++page) {
        const PageScreen& screen = PageScreenAt(page);
        pages_[page] = new CardPageWidget(model_.card().page(page), screen, this);
        pages_[page]->setObjectName(QString("page%1").arg(page));
        const QRect place(QPoint(page == kRightPage ? right_page_left : kPageLeft, page_top),
                          DialogUnits::Size(screen.width, screen.height)
                              .expandedTo(pages_[page]->minimumSizeHint()));
        pages_[page]->setGeometry(place);
        if (page == kRightPage - 1) {
            right_page_left = std::max(right_page_left, place.right() + 1);
        }
        size.setWidth(std::max(size.width(), place.right() + 2));
        bottom = std::max(bottom, place.bottom() + 1);
    }
    const int lower = bottom - pane_bottom;
    size.rheight() += lower;
    setFixedSize(size);
    tabs_->setGeometry(0, DialogUnits::Y(1), width(), page_top - DialogUnits::Y(1));

    const struct {
        const char* text;
        QRect place;
        std::function<void()> run;
    } commands[] = {
        {"New", DialogUnits::Rect(66, 235, 34, 13),
         [this] {
             model_.New();
             Refresh();
         }},
        {"Load", DialogUnits::Rect(104, 235, 34, 13), [this] { Run(&CardDialogModel::Load); }},
        {"Save", DialogUnits::Rect(142, 235, 34, 13), [this] { Run(&CardDialogModel::Save); }},
        {"Load My CC", DialogUnits::Rect(195, 235, 50, 13),
         [this] { Run(&CardDialogModel::LoadMyCC); }},
        {"Save My CC", DialogUnits::Rect(249, 235, 48, 13),
         [this] { Run(&CardDialogModel::SaveMyCC); }},
        {"Set CC", DialogUnits::Rect(316, 235, 42, 13),
         [this] {
             if (table_ != nullptr) {
                 model_.SetCC(*table_);
             }
         }},
        {"&Print Page", DialogUnits::Rect(372, 235, 46, 13), [this] { PrintCard(); }},
        {"Close", DialogUnits::Rect(432, 235, 34, 13), [this] { reject(); }},
    };
    for (const auto& command : commands) {
        auto* button = new QPushButton(command.text, this);
        button->setAutoDefault(false);
        button->setGeometry(command.place.translated(0, lower));
        connect(button, &QPushButton::clicked, this, command.run);
        buttons_[command.text] = button;
    }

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
    const std::vector<int> shown = PagesOfTab(model_.tab());
    const QSize size(kPrintPictureWidth, kPrintPictureHeight);
    QRect area(pages_[shown.front()]->pos(), size);
    for (int page : shown) {
        area |= pages_[page]->geometry();
    }
    const QImage screen = const_cast<CardDialogWidget*>(this)->grab(area).toImage();
    if (screen.size() == size) {
        return screen;
    }
    // Where the desktop's font made the pages larger than their templates, the picture holds
    // them whole, scaled into its size.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(QPoint(0, 0),
                      screen.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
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
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(kPrintDocumentName);
    QPrintDialog dialog(&printer, this);
    PresetPrintDialog(dialog);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    PrintCardPage(printer, heading, picture);
}

}  // namespace conventioncard
