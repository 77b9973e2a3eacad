/*
 * Provides two non-modal message windows that are reused: a wait window and a notice window, each
 * a word-wrapped label in a vertical layout. ShowCentred sets the text, sizes the window to it,
 * centres it over a visible owner or else the primary screen, then shows and paints it at once.
 * The wait window has a blank title with no close box and hides on Return or Enter. The notice
 * window hides when its OK button is pressed.
 */
#include "tabula1/dialogs/widgets/message_widgets.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/qtkit/blank_title.h"
#include "platform/qtkit/dialog_units.h"
#include "platform/qtkit/plain_text.h"
#include "sundrykit/ql_font.h"

namespace dialogs {

namespace {

// The wait window's template font, in whose units the template is laid out.
constexpr int kWaitPoints = 12;

// Centres the window over its owner, or over the screen's work area when the owner is hidden.
void Centre(QWidget& window) {
    QWidget* owner = window.parentWidget();
    // The owner's rectangle is taken in global coordinates; a null or hidden owner falls back to
    // the primary screen's available geometry.
    const QRect area = owner != nullptr && owner->isVisible()
                           ? QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size())
                           : QGuiApplication::primaryScreen()->availableGeometry();
    // The size is fixed first so the centring uses the size that fits the new text.
    window.adjustSize();
    // For example, an 800 x 600 area at (0, 0) and a 200 x 100 window put the window at (300,
    // 250).
    window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

QLabel* WrappedLabel(QWidget* parent) {
    QLabel* label = qtkit::PlainLabel(parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

WaitWindowWidget::WaitWindowWidget(QWidget* owner)
    // A caption bar without a close box.
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      label_(WrappedLabel(this)) {
    // The window does not block input to its owner.
    setModal(false);
    qtkit::SetBlankTitle(*this);
    setFont(TemplateFont(kWaitPoints).GetFont());
    label_->setText(QStringLiteral("Please wait.."));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    // The minimum size is in units of the 12-point wait font, not the default template font.
    setMinimumSize(qtkit::DialogUnits::Size(92, 36, kWaitPoints));
}

void WaitWindowWidget::ShowCentred(const std::string& text) {
    label_->setText(QString::fromStdString(text));
    Centre(*this);
    show();
    // repaint() paints at once instead of waiting for the event loop.
    repaint();
}

void WaitWindowWidget::keyPressEvent(QKeyEvent* event) {
    // Return and Enter only hide the window instead of going to QDialog's default-button handling.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        hide();
        return;
    }
    // Other keys keep QDialog's handling, so Escape still rejects.
    QDialog::keyPressEvent(event);
}

std::string WaitWindowWidget::text() const {
    return label_->text().toStdString();
}

NoticeWindowWidget::NoticeWindowWidget(QWidget* owner)
    : QDialog(owner), label_(WrappedLabel(this)) {
    setModal(false);
    setWindowTitle(QStringLiteral("Dialog"));
    setFont(TemplateFont().GetFont());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    // OK only hides the window, so it can be shown again with new text.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(buttons);
    setMinimumSize(qtkit::DialogUnits::Size(222, 71));
}

void NoticeWindowWidget::ShowCentred(const std::string& text) {
    label_->setText(QString::fromStdString(text));
    Centre(*this);
    show();
    repaint();
}

std::string NoticeWindowWidget::text() const {
    return label_->text().toStdString();
}

}  // namespace dialogs
