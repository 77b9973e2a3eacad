/*
 * Builds the room or desk window from a read-only RoomSession and redraws it from the session's
 * getters on each Refresh. The buttons only re-emit their clicks as signals, so whoever owns the
 * session acts on it and then calls Refresh. The constructor sets names, colours and layout, then
 * calls Refresh once.
 */
#include "lobby/room_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qtkit/plain_text.h"
#include "platform/qtkit/template_style.h"

namespace lobby {
namespace {

// The lists' light green, which the lobby component test checks for both the active and the
// inactive window.
const QColor kListGround(204, 220, 204);

}  // namespace

RoomWidget::RoomWidget(std::shared_ptr<const RoomSession> session)
    : session_(std::move(session)),
      title_(qtkit::PlainLabel(this)),
      status_(qtkit::PlainLabel(this)),
      error_(qtkit::PlainLabel(this)),
      tables_(new QListWidget(this)),
      open_(new QPushButton(QStringLiteral("Open"), this)),
      join_(new QPushButton(QStringLiteral("Join"), this)),
      watch_(new QPushButton(QStringLiteral("Watch"), this)),
      chat_(new QPlainTextEdit(this)) {
    // The object names let widgets be found by name; the tests look up "title", "status", "error",
    // "tables" and "chat".
    setObjectName(session_->kind() == RoomSession::Kind::Room ? QStringLiteral("room")
                                                              : QStringLiteral("desk"));
    setAutoFillBackground(true);
    // Dark green window with white text, so the labels drawn on the window itself stay readable.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0, 96, 48));
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);

    // The title is six points larger than the label font and bold.
    QFont heading = title_->font();
    heading.setPointSize(heading.pointSize() + 6);
    heading.setBold(true);
    title_->setFont(heading);
    title_->setObjectName(QStringLiteral("title"));
    error_->setObjectName(QStringLiteral("error"));
    // The error label is pale red and bold and wraps, because a reason for a failed open can be
    // longer than the window is wide.
    error_->setStyleSheet(QStringLiteral("QLabel { color: #ffd0d0; font-weight: bold; }"));
    error_->setWordWrap(true);
    status_->setObjectName(QStringLiteral("status"));
    tables_->setObjectName(QStringLiteral("tables"));
    chat_->setObjectName(QStringLiteral("chat"));
    // Read-only: chat lines come only from the session.
    chat_->setReadOnly(true);
    // The lists read alike on any style, the window active or not: black on the lists' green.
    qtkit::SetFixedGround(*tables_, kListGround);
    qtkit::SetFixedGround(*chat_, kListGround);
    // A desk offers Open only; its JoinTable answers no events.
    join_->setVisible(session_->kind() == RoomSession::Kind::Room);
    watch_->setVisible(session_->kind() == RoomSession::Kind::Room);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(open_);
    buttons->addWidget(join_);
    buttons->addWidget(watch_);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(title_);
    layout->addWidget(status_);
    layout->addWidget(error_);
    layout->addWidget(new QLabel(QStringLiteral("Tables"), this));
    // Stretch factors 2 and 1: the table list takes twice the chat's share of any extra height.
    layout->addWidget(tables_, 2);
    layout->addLayout(buttons);
    layout->addWidget(new QLabel(QStringLiteral("Chat"), this));
    layout->addWidget(chat_, 1);

    connect(open_, &QPushButton::clicked, this, &RoomWidget::OpenClicked);
    connect(join_, &QPushButton::clicked, this, &RoomWidget::JoinClicked);
    connect(watch_, &QPushButton::clicked, this, &RoomWidget::WatchClicked);
    // Fills the labels before the session first reports a change.
    Refresh();
}

void RoomWidget::Refresh() {
    title_->setText(QString::fromStdString(session_->title()));
    status_->setText(QString::fromStdString(session_->status()));
    error_->setText(QString::fromStdString(session_->error()));
    // Hidden while there is no error, so it takes no room.
    error_->setVisible(!session_->error().empty());
    // Rebuilt on every call as one row; a table named "1" reads "Table 1".
    tables_->clear();
    tables_->addItem(QStringLiteral("Table ") + QString::fromStdString(session_->table_name()));
    // The buttons work only while the room channel is open, so a room that failed to open has
    // every button disabled.
    const bool open = session_->is_open();
    open_->setEnabled(open);
    join_->setEnabled(open);
    watch_->setEnabled(open);
    QStringList lines;
    for (const std::string& line : session_->chat_lines()) {
        lines << QString::fromStdString(line);
    }
    // The whole chat is replaced on each call, and setPlainText shows each line as it stands,
    // never as markup.
    chat_->setPlainText(lines.join('\n'));
}

}  // namespace lobby
