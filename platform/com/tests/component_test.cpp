/*
 * Exercises the class store end to end against a built test module. The tests check that
 * registration writes exactly the expected keys, that creation finds classes by ProgID or CLSID,
 * and that objects work through their interfaces. They also check that controls raise events into
 * a SinkTable, that failures map to their codes and that the regsvr program behaves from the
 * command line. Each test's store sits in a scratch folder named by the QUILLORY_REGISTRY variable
 * and is compared as a sorted list of lines built by Dump.
 */
#include "platform/com/creation.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/com/com_module.h"
#include "platform/com/module_loader.h"
#include "platform/com/sink_table.h"
#include "platform/com/tests/comtest/comtest_ids.h"
#include "platform/com/version_check.h"
#include "platform/registry/registry_store.h"
#include "testing/scoped_environment.h"
#include "testing/scratch_folder.h"

// Handed to posix_spawn so regsvr inherits this process's environment, including the store's
// location.
extern char** environ;

namespace com {
namespace {

namespace fs = std::filesystem;
using registry::Hive;

// A class id the test module never serves, used for unregistered and misregistered classes.
constexpr CLSID kStranger = GuidLiteral("{77128521-6CB4-4921-B8F7-CF40CA970AC2}");

// Every key of HKEY_CLASSES_ROOT below `path` as "path" or "path [value] = text", sorted.
void Dump(const std::string& path, std::vector<std::string>* lines) {
    // The empty root path itself is not listed, and each key reads only its default value and
    // ThreadingModel.
    if (!path.empty()) {
        lines->push_back(path);
        for (const char* name : {"", "ThreadingModel"}) {
            auto value = registry::ReadValue(Hive::ClassesRoot, path, name);
            if (value) {
                lines->push_back(path + " [" + name + "] = " + std::get<std::string>(*value));
            }
        }
    }
    for (const std::string& sub : registry::SubKeys(Hive::ClassesRoot, path)) {
        // A child path is its parent path joined with a backslash, so "CLSID" and "{...}" give
        // "CLSID\{...}".
        Dump(path.empty() ? sub : path + "\\" + sub, lines);
    }
}

std::vector<std::string> ClassesRoot() {
    std::vector<std::string> lines;
    Dump("", &lines);
    // Sorting makes the comparison independent of the order in which SubKeys lists the keys.
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Starts regsvr with `args`; -1 when it cannot be started.
pid_t StartRegsvr(std::vector<std::string> args) {
    // The program path becomes argv[0]; the pointers point into args, which lives until
    // posix_spawn returns.
    args.insert(args.begin(), REGSVR_PROGRAM);
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t child = -1;
    if (posix_spawn(&child, REGSVR_PROGRAM, nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    return child;
}

// The exit status of a started regsvr, -1 when it did not end by itself.
int ExitStatus(pid_t child) {
    int status = 0;
    // A child that never started (-1) gives -1 without waiting.
    if (child < 0 || waitpid(child, &status, 0) != child) {
        return -1;
    }
    // A child ended by a signal also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunRegsvr(std::vector<std::string> args) {
    return ExitStatus(StartRegsvr(std::move(args)));
}

// The store lives below scratch_.path()/registry for the life of the fixture.
class Component : public ::testing::Test {
  protected:
    // Registers a class of HKEY_CLASSES_ROOT whose server is `path`.
    static void RegisterServerPath(const CLSID& clsid, const std::string& path) {
        // Writes only InprocServer32, which is enough for creation to try loading `path` as the
        // class's server.
        const std::string key = "CLSID\\" + ToString(clsid) + "\\InprocServer32";
        ASSERT_TRUE(registry::CreateKey(Hive::ClassesRoot, key));
        ASSERT_TRUE(registry::WriteValue(Hive::ClassesRoot, key, "", path));
    }

    // What registering the test module writes, in the order of ClassesRoot().
    std::vector<std::string> ComtestKeys() const {
        const std::string pinger = "CLSID\\" + ToString(comtest::CLSID_Pinger);
        const std::string check = "CLSID\\" + ToString(comtest::CLSID_ComtestVerCheck);
        const std::string pinger_id = ToString(comtest::CLSID_Pinger);
        const std::string check_id = ToString(comtest::CLSID_ComtestVerCheck);
        const std::string library = ToString(comtest::kTypeLibrary);
        // Pinger is a versioned control with toolbox bitmap 103, so it gets Control, Insertable,
        // ToolboxBitmap32, Version and a MiscStatus of "0" plus MiscStatus\1. ComtestVerCheck is
        // neither, and both classes are programmable.
        std::vector<std::string> expected = {
            "CLSID",
            pinger,
            pinger + " [] = Pinger Class",
            pinger + "\\Control",
            pinger + "\\InprocServer32",
            pinger + "\\InprocServer32 [] = " + module_,
            pinger + "\\InprocServer32 [ThreadingModel] = Apartment",
            pinger + "\\Insertable",
            pinger + "\\MiscStatus",
            pinger + "\\MiscStatus [] = 0",
            pinger + "\\MiscStatus\\1",
            pinger + "\\MiscStatus\\1 [] = 131473",
            pinger + "\\ProgID",
            pinger + "\\ProgID [] = Comtest.Pinger.1",
            pinger + "\\Programmable",
            pinger + "\\ToolboxBitmap32",
            pinger + "\\ToolboxBitmap32 [] = " + module_ + ", 103",
            pinger + "\\TypeLib",
            pinger + "\\TypeLib [] = " + library,
            pinger + "\\Version",
            pinger + "\\Version [] = 1.0",
            pinger + "\\VersionIndependentProgID",
            pinger + "\\VersionIndependentProgID [] = Comtest.Pinger",
            check,
            check + " [] = ComtestVerCheck Class",
            check + "\\InprocServer32",
            check + "\\InprocServer32 [] = " + module_,
            check + "\\InprocServer32 [ThreadingModel] = Apartment",
            check + "\\ProgID",
            check + "\\ProgID [] = Comtest.ComtestVerCheck.1",
            check + "\\Programmable",
            check + "\\TypeLib",
            check + "\\TypeLib [] = " + library,
            check + "\\VersionIndependentProgID",
            check + "\\VersionIndependentProgID [] = Comtest.ComtestVerCheck",
            "Comtest.Pinger",
            "Comtest.Pinger [] = Pinger Class",
            "Comtest.Pinger\\CLSID",
            "Comtest.Pinger\\CLSID [] = " + pinger_id,
            "Comtest.Pinger\\CurVer",
            "Comtest.Pinger\\CurVer [] = Comtest.Pinger.1",
            "Comtest.Pinger.1",
            "Comtest.Pinger.1 [] = Pinger Class",
            "Comtest.Pinger.1\\CLSID",
            "Comtest.Pinger.1\\CLSID [] = " + pinger_id,
            "Comtest.ComtestVerCheck",
            "Comtest.ComtestVerCheck [] = ComtestVerCheck Class",
            "Comtest.ComtestVerCheck\\CLSID",
            "Comtest.ComtestVerCheck\\CLSID [] = " + check_id,
            "Comtest.ComtestVerCheck\\CurVer",
            "Comtest.ComtestVerCheck\\CurVer [] = Comtest.ComtestVerCheck.1",
            "Comtest.ComtestVerCheck.1",
            "Comtest.ComtestVerCheck.1 [] = ComtestVerCheck Class",
            "Comtest.ComtestVerCheck.1\\CLSID",
            "Comtest.ComtestVerCheck.1\\CLSID [] = " + check_id,
        };
        // Sorted the same way as ClassesRoot, so the two lists compare line by line.
        std::sort(expected.begin(), expected.end());
        return expected;
    }

    testing_support::ScratchFolder scratch_;
    // Declared after scratch_, because members initialize in declaration order and this one uses
    // scratch_.path().
    testing_support::ScopedEnvironment registry_{"QUILLORY_REGISTRY",
                                                 (scratch_.path() / "registry").c_str()};
    // Canonical, to match the path RegisterServer writes, which it also resolves with canonical.
    const std::string module_ = fs::canonical(COMTEST_MODULE).string();
};

TEST_F(Component, RegistrationWritesTheDocumentedKeys) {
    ASSERT_EQ(RegisterModuleFile(COMTEST_MODULE), S_OK);
    const std::vector<std::string> expected = ComtestKeys();
    EXPECT_EQ(ClassesRoot(), expected);

    // Registering again changes nothing; unregistering removes what was written.
    ASSERT_EQ(RegisterModuleFile(COMTEST_MODULE), S_OK);
    EXPECT_EQ(ClassesRoot(), expected);
    ASSERT_EQ(UnregisterModuleFile(COMTEST_MODULE), S_OK);
    // Only the shared CLSID parent key remains, since unregistering deletes each class's own keys
    // but not CLSID itself.
    EXPECT_EQ(ClassesRoot(), std::vector<std::string>{"CLSID"});
}

TEST_F(Component, CreatesByProgIdAndByClassFromTheStore) {
    ASSERT_EQ(RegisterModuleFile(COMTEST_MODULE), S_OK);
    CLSID clsid;
    // The lowercase ProgID finds the class too, so the lookup ignores case; the version-dependent
    // name resolves to the same class.
    ASSERT_EQ(CLSIDFromProgID("comtest.pinger", &clsid), S_OK);
    EXPECT_EQ(clsid, comtest::CLSID_Pinger);
    ASSERT_EQ(CLSIDFromProgID("Comtest.Pinger.1", &clsid), S_OK);
    EXPECT_EQ(clsid, comtest::CLSID_Pinger);

    ComPtr<IDispatch> by_prog_id;
    ASSERT_EQ(CoCreateInstance("Comtest.Pinger", nullptr, CLSCTX_INPROC_SERVER,
                               comtest::IID_IPinger, by_prog_id.PutVoid()),
              S_OK);
    ComPtr<IDispatch> by_class;
    ASSERT_EQ(CoCreateInstance(comtest::CLSID_Pinger, nullptr, CLSCTX_ALL, IID_IDispatch,
                               by_class.PutVoid()),
              S_OK);
    // Each creation makes a new object.
    EXPECT_NE(by_prog_id.get(), by_class.get());
    // Dispid 99 is no member of Pinger.
    EXPECT_EQ(by_class->Invoke(99, {}, nullptr), DISP_E_MEMBERNOTFOUND);
}

TEST_F(Component, TheVersionCheckAnswersThree) {
    ASSERT_EQ(RegisterModuleFile(COMTEST_MODULE), S_OK);
    ComPtr<IVersionCheck> check;
    ASSERT_EQ(CoCreateInstance(comtest::CLSID_ComtestVerCheck, nullptr, CLSCTX_SERVER,
                               comtest::IID_IComtestVerCheck, check.PutVoid()),
              S_OK);
    int32_t version = 0;
    EXPECT_EQ(check->get_Version(&version), S_OK);
    EXPECT_EQ(version, 3);

    ComPtr<IDispatch> dispatch;
    ASSERT_EQ(CoCreateInstance("Comtest.ComtestVerCheck", nullptr, CLSCTX_SERVER, IID_IDispatch,
                               dispatch.PutVoid()),
              S_OK);
    Variant result;
    ASSERT_EQ(dispatch->Invoke(kDispidVersion, {}, &result), S_OK);
    EXPECT_EQ(result, Variant(int32_t{3}));
    // The version takes no arguments, so one argument is refused.
    EXPECT_EQ(dispatch->Invoke(kDispidVersion, {Variant(1)}, &result), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(dispatch->Invoke(2, {}, &result), DISP_E_MEMBERNOTFOUND);
}

TEST_F(Component, AControlOfTheModuleRaisesEventsToTheHostsSinks) {
    ASSERT_EQ(RegisterModuleFile(COMTEST_MODULE), S_OK);
    ComPtr<IDispatch> pinger;
    ASSERT_EQ(CoCreateInstance("Comtest.Pinger", nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                               pinger.PutVoid()),
              S_OK);
    std::vector<std::string> heard;
    {
        // The table lives only in this block, so its destructor disconnects the sink before the
        // sink count is read.
        SinkTable table({{4, comtest::kDispidOnRing, [&heard](const std::vector<Variant>& args) {
                              std::string text;
                              int32_t count = 0;
                              ASSERT_EQ(args.size(), 2u);
                              args[0].GetString(&text);
                              args[1].GetInt32(&count);
                              heard.push_back(text + "x" + std::to_string(count));
                          }}});
        ASSERT_EQ(table.Advise(4, pinger.get(), comtest::DIID__IPingerEvents), S_OK);
        // Ring with a text and a 16-bit count makes Pinger raise OnRing; the handler reads the
        // count as 32-bit and records "bellx3".
        EXPECT_EQ(
            pinger->Invoke(comtest::kDispidRing, {Variant("bell"), Variant(int16_t{3})}, nullptr),
            S_OK);
        // A Ring with a missing argument is refused and raises no event, so heard keeps one line.
        EXPECT_EQ(pinger->Invoke(comtest::kDispidRing, {Variant("bell")}, nullptr),
                  DISP_E_BADPARAMCOUNT);
    }
    EXPECT_EQ(heard, std::vector<std::string>{"bellx3"});
    Variant sinks;
    ASSERT_EQ(pinger->Invoke(comtest::kDispidSinkCount, {}, &sinks), S_OK);
    // No sink remains once the table is gone.
    EXPECT_EQ(sinks, Variant(int32_t{0}));
}

TEST_F(Component, CreationFailuresHaveTheirCodes) {
    ComPtr<IUnknown> object;
    CLSID clsid;
    // An unknown ProgID fails the same way in lookup and in creation.
    EXPECT_EQ(CLSIDFromProgID("Nobody.Nothing", &clsid), CO_E_CLASSSTRING);
    EXPECT_EQ(
        CoCreateInstance("Nobody.Nothing", nullptr, CLSCTX_ALL, IID_IUnknown, object.PutVoid()),
        CO_E_CLASSSTRING);
    // A text shaped like a key path is not taken as a ProgID.
    EXPECT_EQ(CLSIDFromProgID("CLSID\\x", &clsid), CO_E_CLASSSTRING);
    EXPECT_EQ(CoCreateInstance(kStranger, nullptr, CLSCTX_ALL, IID_IUnknown, object.PutVoid()),
              REGDB_E_CLASSNOTREG);

    const fs::path text_file = scratch_.path() / "notes.so";
    std::ofstream(text_file) << "not a module";
    // A missing file, a relative name, a folder and a file that is no module each fail to load,
    // which creation reports as CO_E_DLLNOTFOUND.
    for (const std::string& path :
         {(scratch_.path() / "missing.so").string(), std::string("Comtest.so"),
          scratch_.path().string(), text_file.string()}) {
        RegisterServerPath(kStranger, path);
        EXPECT_EQ(CoCreateInstance(kStranger, nullptr, CLSCTX_ALL, IID_IUnknown, object.PutVoid()),
                  CO_E_DLLNOTFOUND)
            << path;
    }

    RegisterServerPath(kStranger, module_);
    // The server loads but does not serve kStranger.
    EXPECT_EQ(CoCreateInstance(kStranger, nullptr, CLSCTX_ALL, IID_IUnknown, object.PutVoid()),
              CLASS_E_CLASSNOTAVAILABLE);

    ASSERT_EQ(RegisterModuleFile(COMTEST_MODULE), S_OK);
    // Only an in-process server is registered, so asking for a local server alone finds none.
    EXPECT_EQ(CoCreateInstance(comtest::CLSID_Pinger, nullptr, CLSCTX_LOCAL_SERVER, IID_IUnknown,
                               object.PutVoid()),
              REGDB_E_CLASSNOTREG);
    ComPtr<IUnknown> outer;
    ASSERT_EQ(
        CoCreateInstance(comtest::CLSID_Pinger, nullptr, CLSCTX_ALL, IID_IUnknown, outer.PutVoid()),
        S_OK);
    // Pinger refuses an outer object.
    EXPECT_EQ(CoCreateInstance(comtest::CLSID_Pinger, outer.get(), CLSCTX_ALL, IID_IUnknown,
                               object.PutVoid()),
              CLASS_E_NOAGGREGATION);
    // A type library id is no interface of Pinger.
    EXPECT_EQ(CoCreateInstance(comtest::CLSID_Pinger, nullptr, CLSCTX_ALL, comtest::kTypeLibrary,
                               object.PutVoid()),
              E_NOINTERFACE);
    // The last failed call left object empty.
    EXPECT_FALSE(object);
}

TEST_F(Component, RegsvrRegistersAndUnregisters) {
    EXPECT_EQ(RunRegsvr({COMTEST_MODULE}), 0);
    CLSID clsid;
    EXPECT_EQ(CLSIDFromProgID("Comtest.Pinger", &clsid), S_OK);
    EXPECT_EQ(RunRegsvr({"/u", COMTEST_MODULE}), 0);
    EXPECT_EQ(CLSIDFromProgID("Comtest.Pinger", &clsid), CO_E_CLASSSTRING);
    // A missing module gives exit status 1, and no module at all gives the usage status 2.
    EXPECT_EQ(RunRegsvr({(scratch_.path() / "missing.so").string()}), 1);
    EXPECT_EQ(RunRegsvr({}), 2);
}

// Test programs and builds register the same modules into one store side by side.
TEST_F(Component, ProcessesRegisteringOneModuleAtOnceAllSucceed) {
    std::vector<pid_t> children;
    // Eight processes each register the module four times at once; every one must exit 0.
    for (int process = 0; process < 8; ++process) {
        children.push_back(
            StartRegsvr({COMTEST_MODULE, COMTEST_MODULE, COMTEST_MODULE, COMTEST_MODULE}));
    }
    for (const pid_t child : children) {
        EXPECT_EQ(ExitStatus(child), 0);
    }
    // ComtestKeys is the state after one registration, so the concurrent runs must leave no
    // duplicate or partial keys.
    EXPECT_EQ(ClassesRoot(), ComtestKeys());
}

}  // namespace
}  // namespace com
