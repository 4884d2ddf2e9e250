/*
 * Writes each log entry to stderr and the log file, then raises it to the listeners. The public
 * calls all end in Write, which does the output under one mutex and leaves the listeners to Notify
 * on the main thread. An entry from a worker is therefore printed at once but reaches the
 * listeners only when the posted call runs.
 */
#include "engine/core/Debug.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/core/StaticReset.h"

namespace engine {

Event<const std::string&, const std::string&, LogType> Debug::E_LogMessage;

namespace {
// Atomic because the setters change these without taking g_stderr, while other threads may be
// logging.
std::atomic<bool> g_echo{true};
std::atomic<bool> g_plain{true};
std::mutex g_stderr;
std::FILE* g_file = nullptr;  // under g_stderr

const StaticReset resetListeners("Debug.E_LogMessage", [] { Debug::E_LogMessage.Clear(); }, StaticReset::Stage::Engine);
const StaticReset resetEcho("Debug.echo", [] { g_echo = true; }, StaticReset::Stage::Platform);
// The front end's choices for this process, like the echo.
const StaticReset resetPlain("Debug.plain", [] { g_plain = true; }, StaticReset::Stage::Platform);
}  // namespace

static void Notify(const std::string& text, const std::string& st, LogType type);

const char* LogTypeName(LogType t) {
    switch (t) {
        case LogType::Error: return "error";
        case LogType::Assert: return "assert";
        case LogType::Warning: return "warning";
        case LogType::Log: return "log";
        case LogType::Exception: return "exception";
    }
    // Reached only by a number outside the enum, such as one cast from an int.
    return "log";
}

// A listener that throws must not take the logger down with it (or recurse into it).
static void Notify(const std::string& text, const std::string& st, LogType type) {
    // An entry logged by a listener is still written out by Write, but is not raised again, so a
    // listener that logs cannot loop.
    static thread_local bool inside = false;
    if (inside) return;
    inside = true;
    try {
        Debug::E_LogMessage.Invoke(text, st, type);
    } catch (...) {
        std::fprintf(stderr, "error: a log listener threw while handling: %s\n", text.c_str());
    }
    inside = false;
}

void Debug::SetEchoToStderr(bool echo) { g_echo = echo; }
void Debug::SetPlainToStderr(bool plain) { g_plain = plain; }

void Debug::SetLogFile(std::FILE* file) {
    std::lock_guard lock(g_stderr);
    // Setting the file already in use must not close it, since it stays the log file.
    if (g_file && g_file != file) std::fclose(g_file);
    g_file = file;
}
bool Debug::EchoToStderr() { return g_echo; }

void Debug::Log(std::string_view m) { Write(LogType::Log, m, {}); }
void Debug::LogWarning(std::string_view m) { Write(LogType::Warning, m, {}); }
void Debug::LogError(std::string_view m) { Write(LogType::Error, m, {}); }

void Debug::LogException(const std::exception& e, std::string_view where) { LogException(e.what(), where); }

void Debug::LogException(std::string_view message, std::string_view where) {
    Write(LogType::Exception, message, where.empty() ? std::string_view{} : where);
}

void Debug::Write(LogType type, std::string_view message, std::string_view trace) {
    // Owned copies give the C calls terminated strings and outlive the caller's views when the
    // entry is posted.
    std::string text(message), st(trace);
    const char* prefix = type == LogType::Log ? "" : (type == LogType::Warning ? "warning: " : (type == LogType::Exception ? "exception: " : "error: "));
    {
        // The lock ends with this block, before Notify: a listener that logs would otherwise lock
        // the same mutex twice on one thread.
        std::lock_guard lock(g_stderr);
        if (g_echo && (type != LogType::Log || g_plain))
            std::fprintf(stderr, "%s%s%s%s\n", prefix, text.c_str(), st.empty() ? "" : "\n  at ", st.c_str());
        // The file receives plain entries too, whatever the echo settings say.
        if (g_file) {
            char stamp[32];
            const std::time_t now = std::time(nullptr);
            std::tm local{};
            localtime_r(&now, &local);
            std::strftime(stamp, sizeof stamp, "%H:%M:%S", &local);
            std::fprintf(g_file, "%s %s%s%s%s\n", stamp, prefix, text.c_str(), st.empty() ? "" : "\n  at ", st.c_str());
            // Flushed per entry, so the last lines are not left in the buffer if the program
            // crashes.
            std::fflush(g_file);
        }
    }
    // Listeners are game code and run on the main thread; a worker's entry is handed over.
    if (MainThread::IsMainThread()) {
        Notify(text, st, type);
    } else {
        MainThread::Post([text, st, type] { Notify(text, st, type); });
    }
}

}  // namespace engine
