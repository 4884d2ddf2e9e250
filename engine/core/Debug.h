#pragma once
// The engine's log: plain, warning, error and exception entries. Every entry goes to stderr
// (unless muted; plain entries only while they are asked for), to the log file when one is
// open, and is raised through E_LogMessage with its text, a stack trace and its type, which the
// debug console and the on-screen log listen to.

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

// The engine's five log types, with their stable numbers.
enum class LogType : int { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType t);

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& e, std::string_view where = {});
    static void LogException(std::string_view message, std::string_view where = {});

    // Raised for every entry: (message, stack trace, type).
    static Event<const std::string&, const std::string&, LogType> E_LogMessage;

    // Turns the stderr mirror off and on (tests and headless commands quiet it).
    static void SetEchoToStderr(bool echo);
    static bool EchoToStderr();
    // Whether plain entries go to stderr too (warnings and errors always do while echoing).
    static void SetPlainToStderr(bool plain);

    // Every entry, with its time and type, also goes to this file (nullptr: none). The log
    // takes the file over and closes it when another is set.
    static void SetLogFile(std::FILE* file);

private:
    static void Write(LogType type, std::string_view message, std::string_view trace);
};

}  // namespace engine
