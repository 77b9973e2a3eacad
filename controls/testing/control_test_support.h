#pragma once

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QString>

#include <map>
#include <string>
#include <vector>

#include "platform/com/com_ptr.h"
#include "platform/com/dispatch.h"

class QHeaderView;
class QWidget;

// Test support of the control modules: a GUI application for the whole run (linking this is
// enough), creation of a control from its built module, calls through Invoke, screenshots.
namespace controls_test {

// Registers the module at `module_path` into the test program's store, then creates `prog_id`
// and asks it for `iid`: the interface with a reference for the caller, or null (and a failed
// expectation).
void* CreateFromModule(const std::string& module_path, const std::string& prog_id, const IID& iid);

template <class T = IDispatch>
com::ComPtr<T> CreateControl(const std::string& module_path, const std::string& prog_id,
                             const IID& iid = IID_IDispatch) {
    return com::ComPtr<T>::Adopt(static_cast<T*>(CreateFromModule(module_path, prog_id, iid)));
}

// The window of a control, null for an object that has none.
QWidget* WidgetOf(IUnknown* control);
// What the version-check object `prog_id` of the module answers for Version, through Invoke.
int32_t VersionOf(const std::string& module_path, const std::string& prog_id);

// A variant as text: numbers in decimal, strings as they are.
std::string Describe(const com::Variant& value);
// An Invoke result: "error" for a failure, else the result described.
std::string Call(IDispatch* control, DISPID dispid, const std::vector<com::Variant>& args);

// What the control answers, at every dispid from -1000 to 1000 that it knows, to a call with
// more arguments than any member takes (a dispid it does not know answers
// DISP_E_MEMBERNOTFOUND and is left out).
std::map<DISPID, HRESULT> AnswersToTooManyArguments(IDispatch* control);

// While it lives, the application has the look of a desktop whose colours, font or style the
// windows must not take where theirs are fixed: a dark theme, a large font, the dark style of
// Debian's adwaita-qt6 (its own palette and sizes), or several. A whole run takes them from
// QUILLORY_TEST_DESKTOP ("dark", "large", "adwaita", or several joined by commas); there
// "adwaita" sets QT_STYLE_OVERRIDE before the application starts, as a person does.
class DesktopLook {
  public:
    enum Kind { kDark = 1, kLargeFont = 2, kAdwaitaDark = 4 };
    explicit DesktopLook(int kinds);
    ~DesktopLook();
    DesktopLook(const DesktopLook&) = delete;
    DesktopLook& operator=(const DesktopLook&) = delete;

  private:
    QString style_;
    QPalette palette_;
    QFont font_;
};

// A fixture's first base, so that the windows its members make are made on a dark desktop.
class OnDarkDesktop {
  private:
    DesktopLook look_{DesktopLook::kDark};
};

// The same under the dark style of adwaita-qt6.
class OnAdwaitaDarkDesktop {
  private:
    DesktopLook look_{DesktopLook::kAdwaitaDark};
};

// Each heading of a list's header as the header draws it: its text, its section and the box
// around the ink that stands out from `ground` as dark letters do.
struct Heading {
    QString text;
    QRect section;
    QRect ink;
};
std::vector<Heading> Headings(QHeaderView& header, const QColor& ground);

// Saves the window's picture as screenshots/<name>.png in the build folder, for a person, and
// answers it, for checks of what was painted. Under QUILLORY_TEST_DESKTOP the pictures go to
// screenshots-<its value> instead.
QImage SaveScreenshot(QWidget* widget, const std::string& name);

// Runs pending window work, including deferred deletions.
void ProcessEvents();

}  // namespace controls_test
