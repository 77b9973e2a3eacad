/*
 * Implements a proxy style over a fresh copy of the application's style. It overrides the drawing
 * of check box and radio labels, header labels and group boxes. It widens edit and drop-down text
 * areas to the box less a border. Editable drop-downs shorter than the base style wants are handed
 * to a lazily made Windows style. `UseTemplateStyle` attaches one window-owned instance to the
 * matching controls, and `SetFixedGround` pins palette roles and gives a list's header its own
 * instance.
 */
#include "platform/qtkit/template_style.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTableView>
#include <QTreeView>

namespace qtkit {

namespace {

// A Windows edit's or drop-down's border, and a drop-down's arrow button.
constexpr int kBorder = 2;
constexpr int kArrowWidth = 17;
// How strongly a group box's etched frame stands out: its shadow line and its light line, the
// window's ink.
constexpr int kEtchAlpha = 110;

}  // namespace

QStyle* ApplicationStyleCopy() {
    // Creates the style by name; the caller owns the result.
    return QStyleFactory::create(QApplication::style()->name());
}

// The proxy takes ownership of the copy, so the application's own style object is never shared or
// deleted here.
TemplateStyle::TemplateStyle() : QProxyStyle(ApplicationStyleCopy()) {}

TemplateStyle::~TemplateStyle() = default;

void TemplateStyle::drawControl(ControlElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    if (element == CE_CheckBoxLabel || element == CE_RadioButtonLabel) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            // Copies the option and draws the label with the Text brush swapped for the window's
            // text brush.
            QStyleOptionButton inked(*button);
            inked.palette.setBrush(QPalette::Text, inked.palette.windowText());
            QProxyStyle::drawControl(element, &inked, painter, widget);
            return;
        }
    }
    // Calls `QCommonStyle` directly, skipping both this proxy and its base style for header
    // labels.
    if (element == CE_HeaderLabel) {
        // Qt's own label: the painter's font, the header's ink.
        QCommonStyle::drawControl(element, option, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void TemplateStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    // Any other control, or a group box option of the wrong type, takes the non-group-box path.
    if (control != CC_GroupBox || box == nullptr) {
        DrawOtherComplexControl(control, option, painter, widget);
        return;
    }
    // An etched frame whose top line runs through the title, which stands in a gap of it.
    const QRect title =
        box->text.isEmpty() ? QRect() : subControlRect(control, box, SC_GroupBoxLabel, widget);
    // An empty title yields a null rectangle, so no gap is cut and the frame keeps its full top.
    // The -2 leaves room for the light copy drawn one pixel lower right: for a 100×50 box the dark
    // rectangle covers x 0..98 and the light one x 1..99, both inside the box.
    QRect frame = box->rect.adjusted(0, 0, -2, -2);
    if (!title.isEmpty()) {
        // Moves the top line down to the title's vertical centre so it runs through the title.
        frame.setTop(title.center().y());
    }
    QColor light = box->palette.color(QPalette::WindowText);
    light.setAlpha(kEtchAlpha);
    painter->save();
    // Cuts the title, widened by 2 pixels on each side, out of the clip so both lines break around
    // the text; a null title cuts nothing.
    painter->setClipRegion(QRegion(box->rect).subtracted(title.adjusted(-2, 0, 2, 0)));
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QColor(0, 0, 0, kEtchAlpha));
    painter->drawRect(frame);
    painter->setPen(light);
    painter->drawRect(frame.translated(1, 1));
    painter->restore();
    if (!title.isEmpty()) {
        // Drawn after `restore`, outside the clip, and greyed by the enabled flag.
        drawItemText(painter, title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                     box->palette, (box->state & State_Enabled) != 0, box->text,
                     QPalette::WindowText);
    }
}

void TemplateStyle::DrawOtherComplexControl(ComplexControl control,
                                            const QStyleOptionComplex* option, QPainter* painter,
                                            const QWidget* widget) const {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control == CC_ComboBox && combo != nullptr && combo->editable) {
        // The base style's natural height for a drop-down holding one line of this font.
        const QSize style_size = baseStyle()->sizeFromContents(
            CT_ComboBox, option, QSize(0, option->fontMetrics.height()), widget);
        // Only a box shorter than that natural height is redrawn by the Windows style; taller ones
        // use the proxy.
        if (option->rect.height() < style_size.height()) {
            if (windows_ == nullptr) {
                // Created on the first short editable drop-down and reused afterwards.
                windows_.reset(QStyleFactory::create(QStringLiteral("Windows")));
            }
            // If the factory gives no Windows style, drawing falls through to the proxy.
            if (windows_ != nullptr) {
                windows_->drawComplexControl(control, option, painter, widget);
                return;
            }
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect TemplateStyle::subElementRect(SubElement element, const QStyleOption* option,
                                    const QWidget* widget) const {
    const QRect own = QProxyStyle::subElementRect(element, option, widget);
    if (element == SE_LineEditContents) {
        // The union keeps the base style's area but never gives less than the box less `kBorder`:
        // a 100×20 edit gets at least 96×16 at (2,2).
        return own.united(option->rect.adjusted(kBorder, kBorder, -kBorder, -kBorder));
    }
    return own;
}

QRect TemplateStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                    SubControl part, const QWidget* widget) const {
    const QRect own = QProxyStyle::subControlRect(control, option, part, widget);
    if (control == CC_ComboBox && part == SC_ComboBoxEditField) {
        // The edit field also leaves room for the arrow: a 100-pixel-wide drop-down gets at least
        // 100 − 2 − 2 − 17 = 79 pixels of text width.
        return own.united(
            option->rect.adjusted(kBorder, kBorder, -kBorder - kArrowWidth, -kBorder));
    }
    return own;
}

void UseTemplateStyle(QWidget& window) {
    // Reuses an instance made by an earlier call, so repeated calls share one style.
    auto* style = window.findChild<TemplateStyle*>(QString(), Qt::FindDirectChildrenOnly);
    if (style == nullptr) {
        style = new TemplateStyle();
        // Parenting to the window makes the window delete the style with it.
        style->setParent(&window);
    }
    // Searches all descendants, but only those that exist at the call; controls added later keep
    // their style.
    for (QWidget* child : window.findChildren<QWidget*>()) {
        const bool template_control = qobject_cast<QCheckBox*>(child) != nullptr ||
                                      qobject_cast<QRadioButton*>(child) != nullptr ||
                                      qobject_cast<QGroupBox*>(child) != nullptr ||
                                      qobject_cast<QLineEdit*>(child) != nullptr ||
                                      qobject_cast<QComboBox*>(child) != nullptr;
        // Skips controls already on this instance so `setStyle` does not re-polish them.
        if (template_control && child->style() != style) {
            child->setStyle(style);
        }
    }
}

void SetFixedGround(QWidget& widget, const QColor& ground, const QColor& ink) {
    QPalette palette = widget.palette();
    // Ground goes to every fill role, so no role keeps the desktop's colour.
    for (const QPalette::ColorRole role :
         {QPalette::Base, QPalette::AlternateBase, QPalette::Window, QPalette::Button}) {
        palette.setColor(role, ground);
    }
    for (const QPalette::ColorRole role :
         {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(role, ink);
    }
    widget.setPalette(palette);
    QHeaderView* header = nullptr;
    // A table's horizontal header and a tree's header are covered; any other widget returns after
    // the palette.
    if (auto* table = qobject_cast<QTableView*>(&widget)) {
        header = table->horizontalHeader();
    } else if (auto* tree = qobject_cast<QTreeView*>(&widget)) {
        header = tree->header();
    }
    if (header == nullptr) {
        return;
    }
    header->setPalette(palette);
    // One style per header, owned by it; a second call only refreshes the palette.
    if (header->findChild<TemplateStyle*>(QString(), Qt::FindDirectChildrenOnly) == nullptr) {
        auto* style = new TemplateStyle();
        style->setParent(header);
        header->setStyle(style);
    }
}

}  // namespace qtkit
