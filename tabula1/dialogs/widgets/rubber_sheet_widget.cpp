/*
 * Builds and refreshes the rubber score sheet's window for its model. The constructor only sizes
 * the window and hands itself to sheet_. The labels, lists and buttons are made on the first
 * showEvent, which then calls Refresh once. After that the model drives Refresh, which copies its
 * rows, headings, names, vulnerability marks, totals and button states into the widgets. Clicks on
 * rows and on Replay and Clear go back to the model's handlers. A Refresh before the first show
 * returns at once, since lists_ still holds only nulls.
 */
#include "tabula1/dialogs/widgets/rubber_sheet_widget.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <string>
#include <tuple>

#include "platform/qtkit/dialog_units.h"
#include "platform/qtkit/show_children.h"
#include "platform/qtkit/template_style.h"
#include "tabula1/dialogs/look/dialog_look.h"

namespace dialogs {

namespace {

constexpr int kVulnerable = 742;
constexpr int kNotVulnerable = 743;
constexpr int kPictureWidth = 67;
constexpr int kPictureHeight = 15;

constexpr int kReplay = 379;
constexpr int kClear = 207;
// One list id per List value, indexed by it, so kListIds[kAboveSecond] is the id of the second
// side's list above the line.
constexpr std::array<int, kLists> kListIds = {530, 531, 532, 533};

// Template 738 in dialog units: the two sides' columns, above the line from 30 and below it from
// 86; the headings, names and marks over them; the words Above and Below down the left edge;
// the totals at the foot and the buttons beside the lists.
constexpr int kSheetWidth = 136;
constexpr int kSheetHeight = 156;
constexpr int kColumns[2] = {19, 63};
constexpr int kListWidth = 44;
constexpr int kListHeight = 56;
constexpr int kAboveTop = 30;
constexpr int kBelowTop = 86;
constexpr int kTotalsTop = 144;
constexpr int kButtonsLeft = 109;
// The lists' one column, in pixels, wider than the lists, and their rows: six boards fill a list.
constexpr int kColumnPixels = 77;
constexpr int kRowPixels = 14;

const QColor kListGround(204, 220, 204);
const QColor kListInk(0x1a, 0x1a, 0x1a);
const QColor kLightInk(0xf2, 0xf2, 0xf2);

using qtkit::DialogUnits;

// The id goes into the object name as decimal text, so 546 becomes "546". The text stays empty
// until Refresh sets it.
QLabel* Static(QWidget* parent, int id, QRect place, Qt::Alignment alignment) {
    QLabel* label = PlainLabel(parent, QString(), place, alignment);
    label->setObjectName(QString::number(id));
    return label;
}

// autoFillBackground makes Qt paint the palette's Window colour, here kLightInk, over the whole
// frame, so a rectangle one dialog unit tall shows as a drawn rule.
QFrame* Line(QWidget* parent, QRect place) {
    auto* line = new QFrame(parent);
    line->setGeometry(place);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, kLightInk);
    line->setPalette(palette);
    return line;
}

// One word written letter by letter down the left edge, one static a letter, over the rows from
// `top` of `height` dialog units.
void WordDown(QWidget* parent, const QString& word, int top, int height) {
    // Each letter gets an equal share of the height, rounded down. For the five letters of Above
    // over 56 units the step is 11, so the letters start at top, top + 11, up to top + 44, and one
    // unit is left at the foot.
    const int step = height / static_cast<int>(word.size());
    for (int letter = 0; letter < word.size(); ++letter) {
        PlainLabel(parent, word.mid(letter, 1), DialogUnits::Rect(4, top + letter * step, 12, step),
                   Qt::AlignCenter);
    }
}

// The two pictures differ only by id, and the choice follows the side's vulnerability each time
// Refresh runs.
QPixmap MarkOf(bool vulnerable) {
    return TablePicture(vulnerable ? kVulnerable : kNotVulnerable);
}

}  // namespace

// sheet_ is given this widget, which is its Window through the private base, so the model can call
// Refresh. Nothing else is built until the first show.
RubberSheetWidget::RubberSheetWidget(QWidget* page) : QWidget(page), sheet_(this) {
    setObjectName(QStringLiteral("738"));
    setGeometry(QRect(QPoint(0, 0), DialogUnits::Size(kSheetWidth, kSheetHeight)));
    QPalette palette = this->palette();
    // Light ink on the text role. Qt passes the palette on to child widgets that don't set their
    // own.
    palette.setColor(QPalette::WindowText, kLightInk);
    setPalette(palette);
}

void RubberSheetWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // replay_ is set only near the end of Build, so it marks a built sheet. Later shows, after a
    // hide, neither rebuild nor duplicate the children.
    if (replay_ == nullptr) {
        Build();
        Refresh();
    }
}

void RubberSheetWidget::Build() {
    QLabel** headings[2] = {&first_heading_, &second_heading_};
    QLabel** names[2] = {&first_names_, &second_names_};
    QLabel** marks[2] = {&first_vulnerability_, &second_vulnerability_};
    QLabel** totals[2] = {&first_total_, &second_total_};
    constexpr int kHeadingIds[2] = {546, 543};
    constexpr int kLineIds[2] = {549, 548};
    constexpr int kNameIds[2] = {540, 541};
    constexpr int kMarkIds[2] = {538, 539};
    constexpr int kTotalIds[2] = {536, 537};
    // The same steps run for both sides at kColumns[side]. The ids come in pairs, first side then
    // second, so side 0 at x 19 gets heading 546 and side 1 at x 63 gets 543.
    for (int side = 0; side < 2; ++side) {
        const int x = kColumns[side];
        *headings[side] = Static(this, kHeadingIds[side], DialogUnits::Rect(x, 1, kListWidth, 9),
                                 Qt::AlignLeft | Qt::AlignVCenter);
        Line(this, DialogUnits::Rect(x + 2, 10, kListWidth - 4, 1))
            ->setObjectName(QString::number(kLineIds[side]));
        *names[side] =
            Static(this, kNameIds[side], DialogUnits::Rect(x, 11, kListWidth, 9), Qt::AlignCenter);
        // Only the top-left of this rectangle is used. The label takes the picture's own size in
        // pixels, 67 by 15, not a dialog-unit size.
        const QRect mark = DialogUnits::Rect(x, 20, kListWidth, 9);
        *marks[side] =
            Static(this, kMarkIds[side],
                   QRect(mark.topLeft(), QSize(kPictureWidth, kPictureHeight)), Qt::AlignCenter);
        *totals[side] =
            Static(this, kTotalIds[side], DialogUnits::Rect(x, kTotalsTop, kListWidth - 2, 9),
                   Qt::AlignRight | Qt::AlignVCenter);
    }
    WordDown(this, QStringLiteral("Above"), kAboveTop, kListHeight);
    WordDown(this, QStringLiteral("Below"), kBelowTop, kListHeight);
    PlainLabel(this, QStringLiteral("Total:"), DialogUnits::Rect(0, kTotalsTop, 19, 9));

    // Each tuple names a list, its column and its top. The above-the-line lists run from 30 to 86,
    // where the below lists begin, and those end at 142, just over the totals at 144.
    for (const auto& [list, column, top] :
         {std::tuple{kAboveFirst, 0, kAboveTop}, std::tuple{kAboveSecond, 1, kAboveTop},
          std::tuple{kBelowFirst, 0, kBelowTop}, std::tuple{kBelowSecond, 1, kBelowTop}}) {
        lists_[list] = MakeList(kListIds[list],
                                DialogUnits::Rect(kColumns[column], top, kListWidth, kListHeight));
    }

    replay_ = new QPushButton(QStringLiteral("Replay"), this);
    replay_->setObjectName(QString::number(kReplay));
    replay_->setGeometry(DialogUnits::Rect(kButtonsLeft, kAboveTop, 26, 14));
    connect(replay_, &QPushButton::clicked, this, [this] { sheet_.OnReplay(); });
    clear_ = new QPushButton(QStringLiteral("Clear"), this);
    clear_->setObjectName(QString::number(kClear));
    clear_->setGeometry(DialogUnits::Rect(kButtonsLeft, kBelowTop, 26, 14));
    connect(clear_, &QPushButton::clicked, this, [this] { sheet_.OnClear(); });
    // The children are made while the sheet is already showing, and Qt does not show children
    // added to a visible parent, so they are shown here.
    qtkit::ShowChildren(*this);
}

QTableWidget* RubberSheetWidget::MakeList(int id, QRect place) {
    // The list starts with no rows and one column; Refresh sets the row count from the model.
    auto* list = new QTableWidget(0, 1, this);
    list->setObjectName(QString::number(id));
    list->setGeometry(place);
    list->horizontalHeader()->hide();
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(kRowPixels);
    list->setColumnWidth(0, kColumnPixels);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setShowGrid(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setFocusPolicy(Qt::NoFocus);
    qtkit::SetFixedGround(*list, kListGround, kListInk);
    // A click passes the row's text, not its index, to the model as the chosen board. A cell that
    // has no item is ignored.
    connect(list, &QTableWidget::cellClicked, this, [this, list](int row, int) {
        const QTableWidgetItem* item = list->item(row, 0);
        if (item != nullptr) {
            sheet_.OnRowChosen(item->text().toStdString());
        }
    });
    return list;
}

void RubberSheetWidget::Refresh() {
    // Before Build every list is null, so the first check returns before any label is touched.
    // After Build all four are set.
    for (size_t index = 0; index < kLists; ++index) {
        QTableWidget* list = lists_[index];
        if (list == nullptr) {
            return;
        }
        const std::vector<std::string>& rows = sheet_.rows(static_cast<List>(index));
        // In a money room rows can't be highlighted, though cellClicked still reaches OnRowChosen.
        list->setSelectionMode(sheet_.money_room() ? QAbstractItemView::NoSelection
                                                   : QAbstractItemView::SingleSelection);
        list->setRowCount(static_cast<int>(rows.size()));
        for (size_t row = 0; row < rows.size(); ++row) {
            const QString text = QString::fromStdString(rows[row]);
            // Existing items are reused and their text is written only when it differs, so an
            // unchanged row keeps its item and any selection on it. setRowCount has already
            // dropped the items past the new count.
            QTableWidgetItem* item = list->item(static_cast<int>(row), 0);
            if (item == nullptr) {
                list->setItem(static_cast<int>(row), 0, new QTableWidgetItem(text));
            } else if (item->text() != text) {
                item->setText(text);
            }
        }
        // A negative selected board means none is chosen, so any highlight left from an earlier
        // click is cleared.
        if (sheet_.selected_board() < 0) {
            list->clearSelection();
        }
    }
    first_heading_->setText(QString::fromStdString(sheet_.first_heading()));
    second_heading_->setText(QString::fromStdString(sheet_.second_heading()));
    first_names_->setText(QString::fromStdString(sheet_.first_names()));
    second_names_->setText(QString::fromStdString(sheet_.second_names()));
    first_vulnerability_->setPixmap(MarkOf(sheet_.first_vulnerable()));
    second_vulnerability_->setPixmap(MarkOf(sheet_.second_vulnerable()));
    first_total_->setText(QString::number(sheet_.first_total()));
    second_total_->setText(QString::number(sheet_.second_total()));
    replay_->setEnabled(sheet_.replay_enabled());
    clear_->setEnabled(sheet_.clear_enabled());
}

}  // namespace dialogs
