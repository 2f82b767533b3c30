#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace vantrell::acceptance {

// The launcher's menus, where every run starts.
inline constexpr const char* kMainMenu = "Launcher/LauncherManager/Canvas/MainMenu/";
inline constexpr const char* kSettings =
    "Launcher/LauncherManager/Canvas/LauncherSettingsUIRoot/SettingsScreen/";

// Runs the vantrell executable in a fresh folder and reads what a user would see.
class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vantrell-run-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    std::string Path(const std::string& name) const {
        return (std::filesystem::path(folder_) / name).string();
    }

    void Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(Path(name)).parent_path());
        std::ofstream(Path(name)) << text;
    }

    std::string Read(const std::string& name) const { return ReadFile(Path(name)); }

    // The text of a file anywhere; empty when there is none.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path);
        std::stringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }

    // A copy of the demo content in the run's folder, for a build whose content differs from the demo's;
    // returns its path.
    std::string CopyOfDemoContent(const std::string& name = "content") const {
        std::filesystem::copy(DemoContent(), Path(name), std::filesystem::copy_options::recursive);
        return Path(name);
    }

    // Replaces a text that stands once in a file of the run's folder.
    void ReplaceOnce(const std::string& name, const std::string& from, const std::string& to) const {
        std::string text = Read(name);
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from << " is not in " << name;
        ASSERT_EQ(text.find(from, at + 1), std::string::npos) << from << " stands more than once in " << name;
        text.replace(at, from.size(), to);
        std::ofstream(Path(name), std::ios::trunc) << text;
    }

    // Returns the exit status; the log goes to log.txt and standard error to stderr.txt. A run still
    // going after limitSeconds (when given) is killed and gives 137.
    int Run(const std::string& arguments, int limitSeconds = 0) const {
        const std::string limit =
            limitSeconds > 0 ? "timeout -s KILL " + std::to_string(limitSeconds) + " " : "";
        const std::string command = limit + "'" + VANTRELL_EXE + "' --data '" + Path("data") + "' --log '" +
                                    Path("log.txt") + "' " + arguments + " 2>'" + Path("stderr.txt") + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Runs the input script on the content folder given (the demo's when none is), with more options.
    int RunWithScript(const std::string& script, const std::string& options = "",
                      const std::string& content = "") const {
        Write("script.txt", script);
        return Run("--content '" + (content.empty() ? DemoContent() : content) + "' --script '" +
                   Path("script.txt") + "' " + options);
    }

    // Starts vantrell on the test's data folder with these arguments, standard error to errFile, and
    // returns the child without waiting for it.
    pid_t Start(std::vector<std::string> arguments, const std::string& errFile) const {
        arguments.insert(arguments.begin(), {VANTRELL_EXE, "--data", Path("data")});
        const pid_t child = ::fork();
        if (child == 0) {
            std::vector<char*> argv;
            for (std::string& argument : arguments) {
                argv.push_back(argument.data());
            }
            argv.push_back(nullptr);
            if (std::freopen(errFile.c_str(), "w", stderr) == nullptr) {
                ::_exit(126);
            }
            ::execv(VANTRELL_EXE, argv.data());
            ::_exit(127);
        }
        return child;
    }

    // Fails the test unless every text stands in the log, each after the one before it.
    void ExpectInOrder(const std::vector<std::string>& texts) const {
        const std::string log = Read("log.txt");
        std::size_t at = 0;
        for (const std::string& text : texts) {
            const std::size_t found = log.find(text, at);
            ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << text << "\n" << log;
            at = found + text.size();
        }
    }

    // How many times a text stands in the log.
    std::size_t CountInLog(const std::string& text) const { return CountOf(Read("log.txt"), text); }

    // How many times a text stands in another (a screen picture, a part of the log).
    static std::size_t CountOf(const std::string& log, const std::string& text) {
        std::size_t count = 0;
        for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
            ++count;
        }
        return count;
    }

    // The pictures of the screen in the log: each "Screen:" line's time ("t=S.SSS") and its "| " lines.
    std::vector<std::pair<std::string, std::string>> Pictures() const {
        std::vector<std::pair<std::string, std::string>> pictures;
        std::istringstream lines(Read("log.txt"));
        std::string line;
        while (std::getline(lines, line)) {
            const std::size_t info = line.find(" Info: ");
            if (info == std::string::npos) {
                continue;
            }
            const std::string text = line.substr(info + 7);
            if (text == "Screen:") {
                pictures.emplace_back(line.substr(0, line.find(' ')), std::string());
            } else if (!pictures.empty() && text.rfind("| ", 0) == 0) {
                pictures.back().second += text + "\n";
            }
        }
        return pictures;
    }

    // The picture taken at that time of the script ("12.500"), one line of it a line.
    std::string PictureAt(const std::string& time) const {
        for (const auto& [at, picture] : Pictures()) {
            if (at == "t=" + time) {
                return picture;
            }
        }
        ADD_FAILURE() << "no picture at " << time;
        return {};
    }

    std::string DemoContent() const { return std::string(VANTRELL_SOURCE_DIR) + "/content"; }

    // The build's packed bundles and prepared saves, copied to the folder `name` here to be spoilt;
    // returns its path, for `--streaming`.
    std::string CopyStreaming(const std::string& name) const {
        std::filesystem::copy(VANTRELL_STREAMING_DIR, Path(name), std::filesystem::copy_options::recursive);
        return Path(name);
    }

    // Plays one of the demo's scripts (content/scripts/<name>) on the demo content.
    int RunContentScript(const std::string& name) const {
        return Run("--content '" + DemoContent() + "' --script '" + DemoContent() + "/scripts/" + name + "'");
    }
    // Plays the script text on the demo content.
    int RunScript(const std::string& script) const {
        Write("script.txt", script);
        return Run("--content '" + DemoContent() + "' --script '" + Path("script.txt") + "'");
    }
    std::string Log() const { return Read("log.txt"); }
    bool Has(const std::string& text) const { return Log().find(text) != std::string::npos; }
    bool DataHas(const std::string& name) const {
        return std::filesystem::is_regular_file(Path("data/" + name));
    }

    std::string folder_;
};

}  // namespace vantrell::acceptance
