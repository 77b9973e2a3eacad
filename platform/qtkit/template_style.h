#pragma once

#include <memory>

#include <QColor>
#include <QProxyStyle>

class QStyle;
class QWidget;

namespace qtkit {

// A new instance of the application's style as it is now, however it was chosen: a proxy style
// left without a base takes the one named on the command line or in the environment, else the
// desktop's, never one the application set.
QStyle* ApplicationStyleCopy();

// The look of controls laid out in pixels by a template over a ground of their window's own,
// on any style: check box and radio button labels in the window's ink (some styles write them
// in a field's), a group box's etched frame and title in that ink (some styles draw none on a
// dark ground), a header's labels in the header's own font (some styles make them bold, wider
// than the columns were sized for), an edit's or a drop-down's text given at least the box
// less a thin border (some styles keep margins a template's box has no room for), and an
// editable drop-down lower than the style makes one drawn with its frame and arrow as Qt's
// Windows style draws them (some styles draw it flat, with neither). Elsewhere the
// application's style.
class TemplateStyle : public QProxyStyle {
  public:
    TemplateStyle();
    ~TemplateStyle() override;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;

  private:
    // A complex control other than a group box: an editable drop-down lower than the style
    // makes one as the Windows style draws it, the rest as the application's style.
    void DrawOtherComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                 QPainter* painter, const QWidget* widget) const;
    // Made when first needed.
    mutable std::unique_ptr<QStyle> windows_;
};

// Gives the check boxes, radio buttons, group boxes, edits and drop-downs in `window` the
// template style, one instance owned by the window.
void UseTemplateStyle(QWidget& window);

// A list or an edit whose ground is fixed: that ground in every role a style lays a field, a
// window or a button with, and `ink` in every role it writes with, so that neither the
// desktop's colours nor its style change them; a list's header takes both, its labels drawn by
// the template style.
void SetFixedGround(QWidget& widget, const QColor& ground, const QColor& ink = Qt::black);

}  // namespace qtkit
