#include "tabula1/dialogs/widgets/rubber_sheet_widget.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <string>

#include "platform/qtkit/fixed_width_font.h"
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
constexpr std::array<int, kLists> kListIds = {530, 531, 532, 533};

// The sheet in pixels of its page: a narrow edge for the words Above and Below, then the two
// sides' columns; the headings, names and marks over the lists, the line between the lists
// above and below, the totals and the buttons at the foot.
constexpr int kEdge = 8;
constexpr int kFirstColumn = 32;
constexpr int kColumnWidth = 130;
constexpr int kSecondColumn = kFirstColumn + kColumnWidth;
constexpr int kRowHeight = 19;
constexpr int kListHeight = static_cast<int>(kShownBoards) * kRowHeight + 2;
constexpr int kAboveTop = 74;
constexpr int kLineTop = kAboveTop + kListHeight + 2;
constexpr int kBelowTop = kLineTop + 4;
constexpr int kTotalsTop = kBelowTop + kListHeight + 6;
constexpr int kButtonsTop = kTotalsTop + 28;

const QColor kListGround(204, 220, 204);
const QColor kListInk(0x1a, 0x1a, 0x1a);
const QColor kLightInk(0xf2, 0xf2, 0xf2);

QLabel* Static(QWidget* parent, int id, QRect place, Qt::Alignment alignment) {
    QLabel* label = PlainLabel(parent, QString(), place, alignment);
    label->setObjectName(QString::number(id));
    return label;
}

QFrame* Line(QWidget* parent, QRect place) {
    auto* line = new QFrame(parent);
    line->setGeometry(place);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, kLightInk);
    line->setPalette(palette);
    return line;
}

// One word written letter by letter down the edge, spread over `height` pixels from `top`.
void WordDown(QWidget* parent, const QString& word, int top, int height) {
    const int step = height / static_cast<int>(word.size());
    for (int letter = 0; letter < word.size(); ++letter) {
        PlainLabel(parent, word.mid(letter, 1), QRect(kEdge, top + letter * step, 20, step),
                   Qt::AlignCenter);
    }
}

QPixmap MarkOf(bool vulnerable) {
    return TablePicture(vulnerable ? kVulnerable : kNotVulnerable);
}

}  // namespace

RubberSheetWidget::RubberSheetWidget(QWidget* page) : QWidget(page), sheet_(this) {
    setObjectName(QStringLiteral("738"));
    if (page != nullptr) {
        setGeometry(QRect(QPoint(0, 0), page->size()));
    }
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, kLightInk);
    setPalette(palette);
}

void RubberSheetWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (replay_ == nullptr) {
        Build();
        Refresh();
    }
}

void RubberSheetWidget::Build() {
    QFont bold = font();
    bold.setBold(true);
    const int columns[2] = {kFirstColumn, kSecondColumn};
    QLabel** headings[2] = {&first_heading_, &second_heading_};
    QLabel** names[2] = {&first_names_, &second_names_};
    QLabel** marks[2] = {&first_vulnerability_, &second_vulnerability_};
    QLabel** totals[2] = {&first_total_, &second_total_};
    constexpr int kHeadingIds[2] = {546, 543};
    constexpr int kNameIds[2] = {540, 541};
    constexpr int kMarkIds[2] = {538, 539};
    constexpr int kTotalIds[2] = {536, 537};
    for (int side = 0; side < 2; ++side) {
        const int x = columns[side];
        *headings[side] =
            Static(this, kHeadingIds[side], QRect(x, 6, kColumnWidth, 18), Qt::AlignCenter);
        (*headings[side])->setFont(bold);
        Line(this, QRect(x + 16, 25, kColumnWidth - 32, 1));
        *names[side] =
            Static(this, kNameIds[side], QRect(x, 30, kColumnWidth, 18), Qt::AlignCenter);
        *marks[side] =
            Static(this, kMarkIds[side],
                   QRect(x + (kColumnWidth - kPictureWidth) / 2, 52, kPictureWidth, kPictureHeight),
                   Qt::AlignCenter);
        *totals[side] = Static(this, kTotalIds[side], QRect(x, kTotalsTop, kColumnWidth - 8, 20),
                               Qt::AlignRight | Qt::AlignVCenter);
        (*totals[side])->setFont(bold);
    }
    WordDown(this, QStringLiteral("Above"), kAboveTop, kListHeight);
    WordDown(this, QStringLiteral("Below"), kBelowTop, kListHeight);
    Line(this, QRect(kEdge, kLineTop, kSecondColumn + kColumnWidth - kEdge, 2));
    PlainLabel(this, QStringLiteral("Total:"), QRect(kFirstColumn + 4, kTotalsTop, 60, 20));

    lists_[kAboveFirst] =
        MakeList(kListIds[kAboveFirst], QRect(kFirstColumn, kAboveTop, kColumnWidth, kListHeight));
    lists_[kAboveSecond] = MakeList(kListIds[kAboveSecond],
                                    QRect(kSecondColumn, kAboveTop, kColumnWidth, kListHeight));
    lists_[kBelowFirst] =
        MakeList(kListIds[kBelowFirst], QRect(kFirstColumn, kBelowTop, kColumnWidth, kListHeight));
    lists_[kBelowSecond] = MakeList(kListIds[kBelowSecond],
                                    QRect(kSecondColumn, kBelowTop, kColumnWidth, kListHeight));

    replay_ = new QPushButton(QStringLiteral("Replay"), this);
    replay_->setObjectName(QString::number(kReplay));
    replay_->setGeometry(QRect(kFirstColumn + 25, kButtonsTop, 80, 26));
    connect(replay_, &QPushButton::clicked, this, [this] { sheet_.OnReplay(); });
    clear_ = new QPushButton(QStringLiteral("Clear"), this);
    clear_->setObjectName(QString::number(kClear));
    clear_->setGeometry(QRect(kSecondColumn + 25, kButtonsTop, 80, 26));
    connect(clear_, &QPushButton::clicked, this, [this] { sheet_.OnClear(); });
    qtkit::ShowChildren(*this);
}

QTableWidget* RubberSheetWidget::MakeList(int id, QRect place) {
    auto* list = new QTableWidget(0, 1, this);
    list->setObjectName(QString::number(id));
    list->setGeometry(place);
    list->horizontalHeader()->hide();
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(kRowHeight);
    list->horizontalHeader()->setStretchLastSection(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setShowGrid(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setFocusPolicy(Qt::NoFocus);
    list->setFont(qtkit::FixedWidthFont());
    qtkit::SetFixedGround(*list, kListGround, kListInk);
    connect(list, &QTableWidget::cellClicked, this, [this, list](int row, int) {
        const QTableWidgetItem* item = list->item(row, 0);
        if (item != nullptr) {
            sheet_.OnRowChosen(item->text().toStdString());
        }
    });
    return list;
}

void RubberSheetWidget::Refresh() {
    for (size_t index = 0; index < kLists; ++index) {
        QTableWidget* list = lists_[index];
        if (list == nullptr) {
            return;
        }
        const std::vector<std::string>& rows = sheet_.rows(static_cast<List>(index));
        list->setSelectionMode(sheet_.money_room() ? QAbstractItemView::NoSelection
                                                   : QAbstractItemView::SingleSelection);
        list->setRowCount(static_cast<int>(rows.size()));
        for (size_t row = 0; row < rows.size(); ++row) {
            const QString text = QString::fromStdString(rows[row]);
            QTableWidgetItem* item = list->item(static_cast<int>(row), 0);
            if (item == nullptr) {
                list->setItem(static_cast<int>(row), 0, new QTableWidgetItem(text));
            } else if (item->text() != text) {
                item->setText(text);
            }
        }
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
