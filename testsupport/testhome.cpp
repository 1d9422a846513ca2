// Linked into every test program: before anything else runs, the process gets a home and XDG
// folders of its own in a fresh temporary folder, removed when it ends. No test reads or writes
// the user's own files, and a home left by an earlier run cannot change a result.
// A program started by a test inherits its parent's folders (ZQ_TEST_HOME is set), so a test
// that hands a child a home of its choosing keeps it.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class TestHome
{
public:
    TestHome()
    {
        if (std::getenv("ZQ_TEST_HOME"))
            return;
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zq-test-home-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::perror("test home");
            std::abort();
        }
        m_root = pattern;
        const struct
        {
            const char* variable;
            const char* folder;
        } folders[] = { { "HOME", "home" }, { "XDG_DATA_HOME", "home/.local/share" },
            { "XDG_CONFIG_HOME", "home/.config" }, { "XDG_CACHE_HOME", "home/.cache" },
            { "XDG_STATE_HOME", "home/.local/state" }, { "XDG_RUNTIME_DIR", "run" } };
        for (const auto& f : folders) {
            const std::string path = m_root + '/' + f.folder;
            std::error_code error;
            std::filesystem::create_directories(path, error);
            // The runtime folder must be private, or Qt and D-Bus refuse it.
            chmod(path.c_str(), 0700);
            setenv(f.variable, path.c_str(), 1);
        }
        setenv("ZQ_TEST_HOME", m_root.c_str(), 1);
        m_owner = getpid();
    }

    ~TestHome()
    {
        // A forked child that ends must not take its parent's folders with it.
        if (m_root.empty() || getpid() != m_owner)
            return;
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }

private:
    std::string m_root;
    pid_t m_owner = 0;
};

// Constructed before main and before the other objects of the program, so nothing reads the
// environment first.
__attribute__((init_priority(101))) const TestHome testHome;

} // namespace
