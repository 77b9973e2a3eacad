#include "tabula1/window/chat_rows.h"

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTreeWidget>

#include "platform/qtkit/template_style.h"

namespace window {

namespace {

constexpr int kPrefixWidth = 124;
// The room the delegate leaves on each side of a text and of a picture.
constexpr int kTextMargin = 4;
// The width a row's picture takes with its margins.
constexpr int kIconRoom = kChatIconSize + 4 * kTextMargin;

const QString kStars = QStringLiteral("***");
constexpr QChar kNoBreakBlank(0x00a0);
constexpr QChar kZeroWidthBreak(0x200b);

// Replaces the run of blanks from `from` on, up to `end`, with blanks that do not break.
void KeepTogether(QString& text, qsizetype from, qsizetype end) {
    for (qsizetype at = from; at < end && text[at] == QLatin1Char(' '); ++at) {
        text[at] = kNoBreakBlank;
    }
}

// `text` as it is written: the blanks between an opening or a closing "***" and the words do
// not break.
QString ShownChatText(const QString& text) {
    QString shown = text;
    if (shown.startsWith(kStars)) {
        KeepTogether(shown, kStars.size(), shown.size());
    }
    if (shown.size() > kStars.size() && shown.endsWith(kStars)) {
        qsizetype blanks = shown.size() - kStars.size();
        while (blanks > 0 && shown[blanks - 1] == QLatin1Char(' ')) {
            --blanks;
        }
        KeepTogether(shown, blanks, shown.size() - kStars.size());
    }
    return shown;
}

// `text` with a break allowed after each character of every word wider than `width`: the list
// wraps its texts only between words, and would cut such a word off at the column's edge.
QString BreakLongWords(const QString& text, const QFontMetrics& metrics, int width) {
    QString shown;
    qsizetype word = 0;
    while (word < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char(' '), word);
        if (end < 0) {
            end = text.size();
        }
        const QStringView piece = QStringView(text).sliced(word, end - word);
        if (metrics.horizontalAdvance(piece.toString()) <= width) {
            shown += piece;
        } else {
            for (qsizetype at = 0; at < piece.size(); ++at) {
                shown += piece[at];
                if (!piece[at].isHighSurrogate()) {
                    shown += kZeroWidthBreak;
                }
            }
        }
        if (end < text.size()) {
            shown += QLatin1Char(' ');
        }
        word = end + 1;
    }
    return shown;
}

// Shows a row without a prefix across both columns, from the picture on.
class ChatRowDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto* list = qobject_cast<const QTreeView*>(option->widget);
        if (index.column() == 0 && list != nullptr &&
            list->isFirstColumnSpanned(index.row(), index.parent())) {
            option->text = index.siblingAtColumn(1).data().toString();
        }
        option->text = ShownChatText(option->text);
        if (list != nullptr && option->rect.isValid()) {
            // The width the style lays the text out in.
            const QStyle* style = list->style();
            const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
            const int width =
                style->subElementRect(QStyle::SE_ItemViewItemText, option, list).width() -
                2 * margin;
            option->text = BreakLongWords(option->text, option->fontMetrics, width);
        }
    }
};

// The height of `text` wrapped at words, or anywhere in a word too long, within `width`.
int WrappedHeight(const QFont& font, const QString& text, int width) {
    QTextLayout layout(ShownChatText(text), font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(width, 1));
        height += line.height();
    }
    layout.endLayout();
    return static_cast<int>(std::ceil(height));
}

// The row is as tall as its longer column once wrapped; the delegate's margins are kept, and the
// scroll bar's room even before it shows. Both columns hold the height, so that the list measures
// no text of its own.
void FitRow(QTreeWidget& list, QTreeWidgetItem& row) {
    const int bar = list.verticalScrollBar()->isVisible()
                        ? 0
                        : list.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int row_width = list.viewport()->width() - bar;
    int height = 0;
    if (row.text(0).isEmpty()) {
        height = WrappedHeight(list.font(), row.text(1), row_width - kIconRoom);
    } else {
        const int text_width = row_width - list.columnWidth(0) - 2 * kTextMargin;
        height = std::max(WrappedHeight(list.font(), row.text(0), list.columnWidth(0) - kIconRoom),
                          WrappedHeight(list.font(), row.text(1), text_width));
    }
    height = std::max(kChatIconSize, height) + 2;
    row.setSizeHint(0, QSize(list.columnWidth(0), height));
    row.setSizeHint(1, QSize(row_width - list.columnWidth(0), height));
}

}  // namespace

void MakeChatList(QTreeWidget& list, const QColor& background) {
    list.setColumnCount(2);
    list.setHeaderHidden(true);
    list.setRootIsDecorated(false);
    list.setSelectionBehavior(QAbstractItemView::SelectRows);
    list.setColumnWidth(0, kIconRoom);
    list.setWordWrap(true);
    list.setTextElideMode(Qt::ElideNone);
    list.setIconSize(QSize(kChatIconSize, kChatIconSize));
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setItemDelegate(new ChatRowDelegate(&list));
    qtkit::SetFixedGround(list, background);
}

void PlaceChatRow(QTreeWidget& list, QTreeWidgetItem* row) {
    if (!row->text(0).isEmpty()) {
        // The prefix's width rounded up, so that it is not wrapped for want of a fraction of a
        // pixel.
        const int prefix_column = std::min(
            kPrefixWidth,
            kIconRoom + static_cast<int>(
                            std::ceil(QFontMetricsF(list.font()).horizontalAdvance(row->text(0)))));
        if (prefix_column > list.columnWidth(0)) {
            list.setColumnWidth(0, prefix_column);
            for (int shown = 0; shown < list.topLevelItemCount(); ++shown) {
                FitRow(list, *list.topLevelItem(shown));
            }
        }
    }
    FitRow(list, *row);
    list.addTopLevelItem(row);
    if (row->text(0).isEmpty()) {
        row->setFirstColumnSpanned(true);
    }
}

}  // namespace window
