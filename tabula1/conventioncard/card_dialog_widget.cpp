/*
 * Builds the card dialog's window around a CardDialogModel: a tab strip, six page widgets sized
 * from one shared set of stretched units, and a row of command buttons. Each button and tab change
 * runs a model step and then Refresh. Refresh copies the model's caption, tab, visible pages and
 * button states back into the widgets. Commands that ask the person go through a WindowUser over
 * the message boxes and file dialogs, and printing captures the shown pages as a picture.
 */
#include "tabula1/conventioncard/card_dialog_widget.h"

#include <algorithm>
#include <vector>

#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>

#include "platform/qtkit/dialog_units.h"
#include "sundrykit/ql_font.h"
#include "tabula1/conventioncard/card_file_dialog.h"
#include "tabula1/conventioncard/card_look.h"
#include "tabula1/conventioncard/card_page_widget.h"
#include "tabula1/conventioncard/card_tab_strip.h"
#include "tabula1/conventioncard/page_screen.h"
#include "tabula1/conventioncard/print_card.h"
#include "tabula1/conventioncard/print_layout.h"

namespace conventioncard {

namespace {

// A window with a caption and a modal frame, without the window menu and its close box.
constexpr Qt::WindowFlags kWindowFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// The tab strip's place in dialog units; the pages stand below its captions, 1 pixel from the
// left and 23 from the top, the signals page to the right of the slam page before it.
constexpr UnitRect kTabStrip = {0, 1, 527, 224};
constexpr int kPageLeft = 1;
constexpr int kPageTop = 23;
constexpr int kRightPage = 4;

// Asks through the message boxes and the file dialogs, over the card dialog.
class WindowUser : public CardDialogUser {
  public:
    // Made fresh for each command and kept only for its run; it holds the dialog and the boxes by
    // plain pointer and reference.
    WindowUser(QWidget* owner, qtkit::MessageBoxes& boxes) : owner_(owner), boxes_(boxes) {}

    bool AskYesNo(const std::string& text, const std::string& caption) override {
        return boxes_.Show(owner_, text, caption, qtkit::MessageBoxes::Buttons::YesNo) ==
               qtkit::MessageBoxes::kYes;
    }
    void Tell(const std::string& text, const std::string& caption) override {
        boxes_.Show(owner_, text, caption, qtkit::MessageBoxes::Buttons::Ok);
    }
    std::filesystem::path PickOpenFile(const std::filesystem::path& folder) override {
        return CardFileDialog(owner_, CardFileDialog::Mode::kOpen, folder).Pick();
    }
    std::filesystem::path PickSaveFile(const std::filesystem::path& folder) override {
        return CardFileDialog(owner_, CardFileDialog::Mode::kSave, folder).Pick();
    }

  private:
    QWidget* owner_;
    qtkit::MessageBoxes& boxes_;
};

}  // namespace

CardDialogWidget::CardDialogWidget(std::filesystem::path module_folder,
                                   std::filesystem::path data_folder, QWidget* parent,
                                   qtkit::MessageBoxes* boxes)
    : QDialog(parent, kWindowFlags),
      model_(std::move(module_folder), std::move(data_folder)),
      boxes_(boxes) {
    // With no boxes passed in, the dialog makes and owns Qt's own.
    if (boxes_ == nullptr) {
        own_boxes_ = std::make_unique<qtkit::QtMessageBoxes>();
        boxes_ = own_boxes_.get();
    }
    setModal(false);
    setFont(TemplateFont().GetFont());
    // The argument is the pages' top of 23 pixels less the strip's own top converted from dialog
    // units.
    strip_ = new CardTabStrip(kPageTop - qtkit::DialogUnits::Y(kTabStrip.top), this);
    for (int tab = 0; tab < kTabCount; ++tab) {
        strip_->Tabs()->addTab(TabCaption(tab));
    }
    // A tab click goes through SelectTab so that the model and the pages agree.
    connect(strip_->Tabs(), &QTabBar::currentChanged, this, [this](int tab) { SelectTab(tab); });

    // The templates' units, stretched as far as the widest need of the desktop's font on any
    // page, so every page keeps its template's proportions and the dialog one size.
    QSizeF stretch(1.0, 1.0);
    // One look for the boxes of every page.
    auto* box_style = new CardBoxStyle;
    // Parented to the dialog so that the shared style ends with it.
    box_style->setParent(this);
    for (int page = 0; page < kPageCount; ++page) {
        pages_[page] =
            new CardPageWidget(model_.card().page(page), PageScreenAt(page), *box_style, this);
        pages_[page]->setObjectName(QString("page%1").arg(page));
        // Each axis keeps the largest need: stretches of 1.1 by 1.0 and 1.0 by 1.2 give 1.1 by
        // 1.2.
        stretch = stretch.expandedTo(pages_[page]->Stretch());
    }
    units_ = CardUnits(stretch.width(), stretch.height());
    setFixedSize(units_.Size(527, 250));
    strip_->setGeometry(units_.Rect(kTabStrip));
    for (int page = 0; page < kPageCount; ++page) {
        pages_[page]->Place(units_);
        // The right page is placed at the slam page's template width in the shared units, so it
        // starts where that page ends.
        const int left = page == kRightPage ? units_.X(PageScreenAt(page - 1).width) : kPageLeft;
        pages_[page]->move(left, kPageTop);
    }

    const struct {
        const char* text;
        UnitRect place;
        std::function<void()> run;
    } commands[] = {
        {"New",
         {66, 235, 34, 13},
         [this] {
             model_.New();
             Refresh();
         }},
        {"Load", {104, 235, 34, 13}, [this] { Run(&CardDialogModel::Load); }},
        {"Save", {142, 235, 34, 13}, [this] { Run(&CardDialogModel::Save); }},
        {"Load My CC", {195, 235, 50, 13}, [this] { Run(&CardDialogModel::LoadMyCC); }},
        {"Save My CC", {249, 235, 48, 13}, [this] { Run(&CardDialogModel::SaveMyCC); }},
        {"Set CC",
         {316, 235, 42, 13},
         [this] {
             if (table_ != nullptr) {
                 model_.SetCC(*table_);
             }
         }},
        {"&Print Page", {372, 235, 46, 13}, [this] { PrintCard(); }},
        {"Close", {432, 235, 34, 13}, [this] { reject(); }},
    };
    for (const auto& command : commands) {
        auto* button = new QPushButton(command.text, this);
        // No button becomes the default, so Enter is left to keyPressEvent.
        button->setAutoDefault(false);
        button->setGeometry(units_.Rect(command.place));
        connect(button, &QPushButton::clicked, this, command.run);
        // Refresh looks the buttons up by these same texts, so a renamed caption must be renamed
        // there too.
        buttons_[command.text] = button;
    }

    // Runs after the pages exist, so the blank card read into the model shows at once through
    // Refresh.
    model_.Created();
    Refresh();
}

void CardDialogWidget::ShowCard(bool ours, bool seat_captions, bool money_room,
                                bool partner_robot) {
    model_.ShowCard(ours, seat_captions, money_room, partner_robot);
    Refresh();
}

void CardDialogWidget::Show() {
    // Centred on its owner's screen when first shown; where the person moved it afterwards.
    if (!shown_before_) {
        shown_before_ = true;
        // A dialog with no owner centres on its own screen.
        const QScreen* shown_on = parentWidget() != nullptr ? parentWidget()->screen() : screen();
        if (shown_on != nullptr) {
            setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                            shown_on->availableGeometry()));
        }
    }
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
        // Blocked so that setting the index does not fire currentChanged and call SelectTab and
        // Refresh again.
        const QSignalBlocker blocker(strip_->Tabs());
        strip_->Tabs()->setCurrentIndex(model_.tab());
    }
    const std::vector<int> shown = PagesOfTab(model_.tab());
    for (int page = 0; page < kPageCount; ++page) {
        pages_[page]->Refresh();
        pages_[page]->setVisible(std::find(shown.begin(), shown.end(), page) != shown.end());
    }
    // Save is left out and stays enabled on every card; Set CC has its own state.
    for (const char* name : {"New", "Load", "Load My CC", "Save My CC"}) {
        buttons_[name]->setEnabled(model_.CardButtonsEnabled());
    }
    buttons_["Set CC"]->setEnabled(model_.SetCCEnabled());
}

QImage CardDialogWidget::CapturePage() const {
    const std::vector<int> shown = PagesOfTab(model_.tab());
    const QSize size(kPrintPictureWidth, kPrintPictureHeight);
    // Starts from the print size at the first shown page and grows to cover every shown page.
    QRect area(pages_[shown.front()]->pos(), size);
    for (int page : shown) {
        area |= pages_[page]->geometry();
    }
    const QImage screen = const_cast<CardDialogWidget*>(this)->grab(area).toImage();
    // When the pages fit the print size exactly, the grab is the picture.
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

void CardDialogWidget::keyPressEvent(QKeyEvent* event) {
    // Enter presses the button that has the focus; the dialog has no default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A disabled button ignores Enter, and Enter with no button focused does nothing rather
        // than reaching QDialog.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget());
            button != nullptr && button->isEnabled()) {
            button->click();
        }
        return;
    }
    QDialog::keyPressEvent(event);
}

void CardDialogWidget::reject() {
    WindowUser user(this, *boxes_);
    // Close may keep the dialog open after its reminder, and then the dialog is not hidden.
    if (!model_.Close(user)) {
        return;
    }
    hide();
    if (table_ != nullptr) {
        table_->SetFocusChat();
    }
}

void CardDialogWidget::Run(void (CardDialogModel::*command)(CardDialogUser&)) {
    WindowUser user(this, *boxes_);
    (model_.*command)(user);
    // Refresh follows every command, whether or not it changed the card.
    Refresh();
}

void CardDialogWidget::PrintCard() {
    const QImage picture = CapturePage();
    // The heading is that of the tab's first page, so tab 3 prints page 3's heading.
    const std::string heading =
        model_.card().page(PagesOfTab(model_.tab()).front()).GetPrintHeading();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(kPrintDocumentName);
    QPrintDialog dialog(&printer, this);
    PresetPrintDialog(dialog);
    // A cancelled print dialog prints nothing; the picture was taken before it opened.
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    PrintCardPage(printer, heading, picture);
}

}  // namespace conventioncard
