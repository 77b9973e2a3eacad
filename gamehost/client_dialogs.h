#pragma once

#include <QDialog>
#include <QRect>
#include <cstddef>
#include <string>

#include "gamehost/dialog_results.h"

class QLineEdit;

namespace gamehost {

// A modal prompt for one line of text: OK takes the first 128 characters of the box's first line
// (also none), Cancel, Escape and the close box keep the text of the last OK.
class PromptDialog : public QDialog {
  public:
    static constexpr size_t kMaxTextLength = 128;

    // IDOK or IDCANCEL.
    int Run();
    const std::string& text() const { return text_; }
    QLineEdit* edit() const { return edit_; }

  protected:
    struct Template {
        // Sizes and places in dialog units.
        QSize size;
        int edit_id;
        QRect edit;
        QRect ok;
        QRect cancel;
        const char* label;
        QRect label_place;
        bool hidden_text;
    };
    PromptDialog(QWidget* owner, const Template& layout);

  private:
    void accept() override;

    QLineEdit* edit_;
    std::string text_;
};

}  // namespace gamehost

// The user-name prompt (template 104).
class CUserNameDlg : public gamehost::PromptDialog {
  public:
    explicit CUserNameDlg(QWidget* owner = nullptr);
};

// The password prompt (template 207): the characters typed are hidden.
class CPasswordDlg : public gamehost::PromptDialog {
  public:
    explicit CPasswordDlg(QWidget* owner = nullptr);
};

// The modeless "Please wait.." window (template 208) shown while a table opens; Enter and
// Escape hide it.
class CWaitDlg : public QDialog {
  public:
    explicit CWaitDlg(QWidget* owner);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};
