/*
 * Builds the client's two one-line prompts and its "Please wait.." window from Qt widgets, placing
 * each control by converting template coordinates in dialog units to pixels. PromptDialog's
 * constructor lays out the edit box, OK, Cancel and a right-aligned label from a Template.
 * CUserNameDlg and CPasswordDlg only pass their fixed templates. Run shows the prompt modally, and
 * accept stores the cleaned text before the dialog closes, so text() is read after Run returns.
 */
#include "gamehost/client_dialogs.h"

#include <algorithm>
#include <string_view>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/bytes/utf8_text.h"
#include "platform/qtkit/blank_title.h"
#include "platform/qtkit/dialog_units.h"
#include "sundrykit/ql_font.h"

namespace {

using qtkit::DialogUnits;

// Each template rectangle goes through here as one x, y, width, height conversion, so every
// control shares the prompt's font-based units.
QRect Units(const QRect& place) {
    return DialogUnits::Rect(place.x(), place.y(), place.width(), place.height());
}

// Template 208 is laid out in the units of its 12-point font.
constexpr int kWaitPoints = 12;

// The text up to its first line break: a paste or a drop can bring line ends into the box.
std::string_view FirstLine(std::string_view text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

}  // namespace

namespace gamehost {

PromptDialog::PromptDialog(QWidget* owner, const Template& layout)
    : QDialog(owner), edit_(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("Dialog"));
    setModal(true);
    setFont(TemplateFont().GetFont());
    setFixedSize(DialogUnits::Size(layout.size.width(), layout.size.height()));
    edit_->setObjectName(QString::number(layout.edit_id));
    edit_->setGeometry(Units(layout.edit));
    if (layout.hidden_text) {
        edit_->setEchoMode(QLineEdit::Password);
    }
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setGeometry(Units(layout.ok));
    // As the default button, OK is also pressed by Enter in the edit box, so Enter ends in
    // accept() as a click does.
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("2"));
    cancel->setGeometry(Units(layout.cancel));
    auto* label = new QLabel(QString::fromLatin1(layout.label), this);
    // The substitute face can be wider than the template's: the label keeps its right edge by
    // the edit box and grows to the left, up to the dialog's margin.
    QRect place = Units(layout.label_place);
    // The 2 extra pixels keep the text from touching the edges; for example, an advance of 60 in a
    // place 40 wide with right edge 100 moves the left edge to 101 - 62 = 39, unless
    // DialogUnits::X(2) lies further right.
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2;
    if (needed > place.width()) {
        place.setLeft(std::max(DialogUnits::X(2), place.right() + 1 - needed));
    }
    label->setGeometry(place);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(ok, &QPushButton::clicked, this, &PromptDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &PromptDialog::reject);
    setTabOrder(edit_, ok);
    setTabOrder(ok, cancel);
}

int PromptDialog::Run() {
    edit_->setFocus();
    // exec blocks until accept or reject; every result other than Accepted, reject included, maps
    // to IDCANCEL.
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

void PromptDialog::accept() {
    // text_ is set only here, so a cancelled run leaves the last OK's text. The line is cut at its
    // break before the 128-character limit, so a pasted second line never counts toward it.
    text_ =
        std::string(bytes::FirstCharacters(FirstLine(edit_->text().toStdString()), kMaxTextLength));
    QDialog::accept();
}

}  // namespace gamehost

CUserNameDlg::CUserNameDlg(QWidget* owner)
    : PromptDialog(owner, {QSize(186, 71), 201, QRect(59, 18, 92, 14), QRect(32, 50, 50, 14),
                           QRect(108, 49, 50, 14), "User Name", QRect(5, 20, 49, 11), false}) {}

// The same edit box as the user-name prompt; hidden_text set to true is what switches the box to
// password echo.
CPasswordDlg::CPasswordDlg(QWidget* owner)
    : PromptDialog(owner, {QSize(177, 71), 202, QRect(59, 18, 92, 14), QRect(22, 44, 50, 14),
                           QRect(110, 45, 50, 14), "Password", QRect(26, 21, 32, 8), true}) {}

CWaitDlg::CWaitDlg(QWidget* owner) : QDialog(owner) {
    qtkit::SetBlankTitle(*this);
    setModal(false);
    // Size and label both pass kWaitPoints, so this window's units follow its own 12-point font
    // rather than the prompts' default.
    setFixedSize(DialogUnits::Size(74, 39, kWaitPoints));
    setFont(TemplateFont(kWaitPoints).GetFont());
    auto* label = new QLabel(QStringLiteral("Please wait.."), this);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(DialogUnits::Rect(16, 11, 48, 12, kWaitPoints));
}

void CWaitDlg::keyPressEvent(QKeyEvent* event) {
    // Return and Enter close the window through accept(); every other key, Escape included, goes
    // to QDialog's own handling, which rejects on Escape.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
