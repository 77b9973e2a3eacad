#pragma once

#include <QMessageBox>
#include <QString>

class QLabel;
class QWidget;

// Text from the server or another player is shown as it stands. Left to decide, Qt reads a
// text that looks like markup as markup: it would show bold type, load the local file an <img>
// names and make an <a> a link a click opens with any scheme. Widgets that show such text are
// made here.
namespace qtkit {

// A label that shows its text as plain text.
QLabel* PlainLabel(QWidget* parent, const QString& text = QString());

// A message box that shows its text as plain text, made as QMessageBox's own constructor. An
// empty caption shows as none (`SetBlankTitle`).
class PlainMessageBox : public QMessageBox {
  public:
    PlainMessageBox(Icon icon, const QString& caption, const QString& text, StandardButtons buttons,
                    QWidget* owner);
};

}  // namespace qtkit
