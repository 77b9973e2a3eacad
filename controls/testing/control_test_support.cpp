/*
 * Support shared by the control tests. A global test environment owns the run's one QApplication
 * and gives it the desktop look named by an environment variable. DesktopLook applies the Adwaita
 * dark style, a dark palette or a large font, and restores the earlier look when it ends. The
 * remaining helpers register a module and create controls, reach a control's Qt widget, read a
 * version, invoke dispatch members and render their results as text, probe which dispids a control
 * answers, measure where heading text is painted, save screenshots and flush pending events.
 */
#include "controls/testing/control_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <QAbstractItemModel>
#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include "controls/testing/desktop_url_refusal.h"
#include "controls/testing/picture_checks.h"
#include "platform/com/control_widget.h"
#include "platform/com/creation.h"
#include "platform/com/module_loader.h"
#include "platform/com/version_check.h"

namespace controls_test {

namespace {

// Both set through QT_STYLE_OVERRIDE and compared, case ignored, with the style that actually
// runs.
const char* const kAdwaitaDarkStyle = "Adwaita-Dark";

// The desktop a run's windows are shown on (QUILLORY_TEST_DESKTOP); empty: the platform's own.
std::string RunDesktop() {
    const char* desktop = std::getenv("QUILLORY_TEST_DESKTOP");
    // An unset variable gives the empty string, which means the platform's own look and the plain
    // screenshots folder.
    return desktop != nullptr ? desktop : "";
}

// Windows need a GUI application; one lives for the whole test run.
class Application : public ::testing::Environment {
  public:
    void SetUp() override {
        const std::string desktop = RunDesktop();
        // The style as a person chooses it, through the environment.
        const bool adwaita = desktop.find("adwaita") != std::string::npos;
        if (adwaita) {
            setenv("QT_STYLE_OVERRIDE", kAdwaitaDarkStyle, 1);
        }
        // QApplication keeps argc and argv, so both are members that live as long as it does.
        application_ = std::make_unique<QApplication>(argc_, argv_);
        url_refusal_ = std::make_unique<DesktopUrlRefusal>();
        // If the style could not be loaded, Qt runs another; the run goes on with a failure
        // reported.
        if (adwaita && QApplication::style()->name().compare(QLatin1String(kAdwaitaDarkStyle),
                                                             Qt::CaseInsensitive) != 0) {
            ADD_FAILURE() << "the style of adwaita-qt6 is not installed";
        }
        // Substrings pick the looks, so a desktop name containing both adwaita and dark also gets
        // the dark palette over the Adwaita style.
        const int kinds =
            (desktop.find("dark") != std::string::npos ? DesktopLook::kDark : 0) |
            (desktop.find("large") != std::string::npos ? DesktopLook::kLargeFont : 0);
        if (kinds != 0) {
            look_ = std::make_unique<DesktopLook>(kinds);
        }
    }
    // The look is restored and the URL refusal removed while the application still exists; the
    // application goes last.
    void TearDown() override {
        ProcessEvents();
        look_.reset();
        url_refusal_.reset();
        application_.reset();
    }

  private:
    int argc_ = 1;
    char name_[16] = "control_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> application_;
    std::unique_ptr<DesktopUrlRefusal> url_refusal_;
    std::unique_ptr<DesktopLook> look_;
};

// Light ink on dark grounds with a blue highlight; text of disabled widgets turns mid grey.
QPalette DarkPalette() {
    const QColor ink(0xe6, 0xe6, 0xe6);
    const QColor ground(0x2b, 0x2b, 0x2b);
    const QColor field(0x1e, 0x1e, 0x1e);
    QPalette palette;
    palette.setColor(QPalette::Window, ground);
    palette.setColor(QPalette::WindowText, ink);
    palette.setColor(QPalette::Base, field);
    palette.setColor(QPalette::AlternateBase, ground);
    palette.setColor(QPalette::Text, ink);
    palette.setColor(QPalette::Button, QColor(0x3c, 0x3c, 0x3c));
    palette.setColor(QPalette::ButtonText, ink);
    palette.setColor(QPalette::ToolTipBase, field);
    palette.setColor(QPalette::ToolTipText, ink);
    palette.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0x6e, 0xa8));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Light, QColor(0x50, 0x50, 0x50));
    palette.setColor(QPalette::Midlight, QColor(0x44, 0x44, 0x44));
    palette.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x18));
    palette.setColor(QPalette::Shadow, Qt::black);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    }
    return palette;
}

// Registered during static initialisation; googletest takes ownership and calls SetUp before the
// first test.
[[maybe_unused]] const ::testing::Environment* const kApplication =
    ::testing::AddGlobalTestEnvironment(new Application);

}  // namespace

// Saves the current style name, palette and font so the destructor can put them back.
DesktopLook::DesktopLook(int kinds)
    : style_(QApplication::style()->name()),
      palette_(QApplication::palette()),
      font_(QApplication::font()) {
    if ((kinds & kAdwaitaDark) != 0) {
        // As QT_STYLE_OVERRIDE gives it: the style with its own palette.
        QStyle* style = QStyleFactory::create(QLatin1String(kAdwaitaDarkStyle));
        EXPECT_NE(style, nullptr) << "the style of adwaita-qt6 is not installed";
        if (style != nullptr) {
            QApplication::setStyle(style);
            // The style's own palette is used, as the environment override gives it.
            QApplication::setPalette(style->standardPalette());
        }
    }
    // Checked after the style, so with both kinds the dark palette replaces the style's.
    if ((kinds & kDark) != 0) {
        QApplication::setPalette(DarkPalette());
    }
    if ((kinds & kLargeFont) != 0) {
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 15));
    }
}

DesktopLook::~DesktopLook() {
    // The style is set again, by name, only when it changed.
    if (QApplication::style()->name() != style_) {
        QApplication::setStyle(style_);
    }
    QApplication::setPalette(palette_);
    QApplication::setFont(font_);
}

void* CreateFromModule(const std::string& module_path, const std::string& prog_id, const IID& iid) {
    void* object = nullptr;
    // The module file is registered on every call; either failure is reported as a test failure,
    // and the caller gets whatever pointer creation left.
    EXPECT_EQ(com::RegisterModuleFile(module_path), S_OK) << module_path;
    EXPECT_EQ(CoCreateInstance(prog_id, nullptr, CLSCTX_INPROC_SERVER, iid, &object), S_OK)
        << prog_id;
    return object;
}

QWidget* WidgetOf(IUnknown* control) {
    com::ComPtr<IControlWidget> widget;
    // Null for a null control or one without IControlWidget.
    if (!control || FAILED(control->QueryInterface(IID_IControlWidget, widget.PutVoid()))) {
        return nullptr;
    }
    return widget->GetWidget();
}

int32_t VersionOf(const std::string& module_path, const std::string& prog_id) {
    const com::ComPtr<IDispatch> check = CreateControl(module_path, prog_id);
    com::Variant version;
    // -1 when the control cannot be created or its version member fails.
    if (!check || FAILED(check->Invoke(com::kDispidVersion, {}, &version))) {
        return -1;
    }
    int32_t value = -1;
    version.GetInt32(&value);
    return value;
}

std::string Describe(const com::Variant& value) {
    std::string text;
    // A string is tried first, then a 32-bit integer; anything else reads ?.
    if (SUCCEEDED(value.GetString(&text))) {
        return text;
    }
    int32_t number = 0;
    if (SUCCEEDED(value.GetInt32(&number))) {
        return std::to_string(number);
    }
    return "?";
}

std::string Call(IDispatch* control, DISPID dispid, const std::vector<com::Variant>& args) {
    com::Variant result;
    // A failed call reads "error" and an empty result the empty string, so a test can tell them
    // apart.
    if (FAILED(control->Invoke(dispid, args, &result))) {
        return "error";
    }
    return result.empty() ? "" : Describe(result);
}

std::map<DISPID, HRESULT> AnswersToTooManyArguments(IDispatch* control) {
    // Five 16-bit zeros are sent to every dispid from -1000 to 1000 with no result slot. Only
    // answers other than DISP_E_MEMBERNOTFOUND are kept, so the map holds just the dispids the
    // control routes.
    const std::vector<com::Variant> too_many(5, com::Variant(int16_t{0}));
    std::map<DISPID, HRESULT> answers;
    for (DISPID dispid = -1000; dispid <= 1000; ++dispid) {
        const HRESULT hr = control->Invoke(dispid, too_many, nullptr);
        if (hr != DISP_E_MEMBERNOTFOUND) {
            answers[dispid] = hr;
        }
    }
    return answers;
}

std::vector<Heading> Headings(QHeaderView& header, const QColor& ground) {
    // The header is grabbed as painted; a pixel counts as ink when its colour lies more than 250
    // from the ground.
    const QImage picture = header.grab().toImage();
    std::vector<Heading> headings;
    for (int section = 0; section < header.count(); ++section) {
        const QRect place(header.sectionViewportPosition(section), 0, header.sectionSize(section),
                          header.height());
        const QRect ink = InkBounds(picture, place, [&](QPoint point) {
            return ColourDistance(picture.pixelColor(point), ground) > 250;
        });
        headings.push_back(
            {header.model()->headerData(section, header.orientation()).toString(), place, ink});
    }
    return headings;
}

QImage SaveScreenshot(QWidget* widget, const std::string& name) {
    const char* build = std::getenv("QUILLORY_BUILD_DIR");
    const std::string desktop = RunDesktop();
    // Pictures go under the build directory when its variable is set, otherwise the current
    // directory, into screenshots or screenshots-<desktop> for a named desktop.
    const std::filesystem::path folder =
        std::filesystem::path(build ? build : ".") /
        (desktop.empty() ? std::string("screenshots") : "screenshots-" + desktop);
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (name + ".png")).string();
    const QImage picture = widget->grab().toImage();
    EXPECT_TRUE(picture.save(QString::fromStdString(path))) << path;
    return picture;
}

void ProcessEvents() {
    QApplication::processEvents();
    // processEvents does not run deleteLater deletions, so deferred deletes are sent explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace controls_test
