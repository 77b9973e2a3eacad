#include <string>

#include <QBitmap>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include "platform/qtkit/template_style.h"
#include "tabula1/window/chat_rows.h"
#include "tabula1/window/table_window.h"
#include "tabula1/window/table_window_shared.h"
#include "tabula1/window/window_layout.h"

// The chat strip: the list's rows and pictures, its view, and the colours of a private target.

namespace window {

namespace {

// The chat edit's text and the target box's ground while the target is a person.
const QColor kPrivateTarget(255, 0, 255);
// The chat list's images: a strip of 16 x 16 pictures.
constexpr int kChatIconCount = 15;

}  // namespace

void TableWindow::AddChatRow(int id, const std::string& prefix, const std::string& text, int icon,
                             bool into_view) {
    auto* chat = qobject_cast<QTreeWidget*>(Find(id));
    if (chat == nullptr) {
        return;
    }
    // The row is whole before it joins the list, which then lays itself out once.
    auto* row = new QTreeWidgetItem({FromUtf8(prefix), FromUtf8(text)});
    row->setIcon(0, ChatIcon(icon));
    row->setData(0, kChatIconRole, icon);
    window::PlaceChatRow(*chat, row);
    if (into_view) {
        chat->scrollToItem(row);
    }
}

int TableWindow::RowsBelowView(int id) {
    auto* chat = qobject_cast<QTreeWidget*>(Find(id));
    if (chat == nullptr || chat->topLevelItemCount() == 0) {
        return 0;
    }
    const QRect view = chat->viewport()->rect();
    const QModelIndex last = chat->indexAt(QPoint(view.left() + 1, view.bottom()));
    if (!last.isValid()) {
        return 0;
    }
    return chat->topLevelItemCount() - 1 - last.row();
}

void TableWindow::ScrollToLastRow(int id) {
    if (auto* chat = qobject_cast<QTreeWidget*>(Find(id))) {
        chat->scrollToBottom();
    }
}

void TableWindow::MarkPrivateTarget(bool private_target) {
    // The edit writes black on white, magenta for a private target; the target box lies on
    // white, or magenta for a private target, and writes black. Both whatever the desktop's
    // colours and style.
    if (auto* edit = qobject_cast<QPlainTextEdit*>(Find(window::kChatEdit))) {
        qtkit::SetFixedGround(*edit, Qt::white,
                              private_target ? kPrivateTarget : QColor(Qt::black));
    }
    if (auto* combo = qobject_cast<QComboBox*>(Find(window::kChatTargets))) {
        const QColor ground = private_target ? kPrivateTarget : QColor(Qt::white);
        qtkit::SetFixedGround(*combo, ground);
        qtkit::SetFixedGround(*combo->lineEdit(), ground);
    }
}

QIcon TableWindow::ChatIcon(int icon) {
    if (icon < 0 || icon >= kChatIconCount) {
        // Every value without a picture shares one blank.
        icon = -1;
    }
    if (const auto made = chat_icons_.find(icon); made != chat_icons_.end()) {
        return made->second;
    }
    const auto blank = [] {
        QPixmap none(window::kChatIconSize, window::kChatIconSize);
        none.fill(Qt::transparent);
        return QIcon(none);
    };
    if (icon < 0) {
        return chat_icons_.emplace(icon, blank()).first->second;
    }
    // Without its strip a picture is not kept.
    const QPixmap strip = Picture(window::kChatIcons);
    if (strip.isNull()) {
        return blank();
    }
    QPixmap image =
        strip.copy(icon * window::kChatIconSize, 0, window::kChatIconSize, window::kChatIconSize);
    image.setMask(image.createMaskFromColor(QColor(255, 0, 255), Qt::MaskInColor));
    return chat_icons_.emplace(icon, QIcon(image)).first->second;
}

}  // namespace window
