#pragma once

#include <QDialog>
#include <string>

#include "tabula1/dialogs/models/message_windows.h"

class QLabel;

namespace dialogs {

// The wait window: one line of text, centred over its owner (the screen when the owner is
// hidden); Enter and Escape hide it.
class WaitWindowWidget : public QDialog, public WaitWindow {
  public:
    explicit WaitWindowWidget(QWidget* owner);

    void ShowCentred(const std::string& text) override;
    void Hide() override { hide(); }
    std::string text() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QLabel* label_;
};

// The notice window: a text and OK, modeless; OK, Enter and Escape hide it and a new notice
// replaces the text of a visible one. Texts are shown as plain text.
class NoticeWindowWidget : public QDialog, public NoticeWindow {
  public:
    explicit NoticeWindowWidget(QWidget* owner);

    void ShowCentred(const std::string& text) override;
    void Hide() override { hide(); }
    std::string text() const;

  private:
    QLabel* label_;
};

}  // namespace dialogs
