// The start of quadlex-cli and of its export program: the command line read, the command run,
// and standard output checked to have arrived.
#include "cli/Main.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/CommandTable.h"
#include "cli/Commands.h"
#include "cli/Json.h"
#include "core/common/Licence.h"
#include "core/common/Text.h"

namespace {

using namespace quadlex::cli;

int Run(int argc, char** argv, ExportFn exportRun)
{
    const Args args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        if (args.size() > 1)
            return Fail("unexpected argument '" + quadlex::Shorten(args[1]) + "' (see --help)");
        (args.empty() ? std::cerr : std::cout) << FullHelp();
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "--version") {
        if (args.size() > 1)
            return Fail("unexpected argument '" + quadlex::Shorten(args[1]) + "' (see --help)");
        std::cout << quadlex::VersionText("quadlex-cli", QUADLEX_VERSION);
        return 0;
    }
    const Command* c = FindCommand(args[0]);
    if (c == nullptr)
        return Fail("unknown command '" + quadlex::Shorten(args[0]) + "' (see --help)");
    Options o;
    if (!ParseOptions(Args(args.begin() + 1, args.end()), c->values, c->flags, o, c->optional))
        return 2;
    if (o.help) {
        std::cout << CommandHelp(*c);
        return 0;
    }
    try {
        return c->run ? c->run(o) : exportRun(o, argv);
    } catch (const std::bad_alloc&) {
        std::cout.flush();
        return Fail(args[0] + ": out of memory");
    }
}

// Standard output for std::cout, buffered, that keeps the cause of the first failed write: a
// write to a full disk fails long before the end, and errno is gone by then.
class StdoutBuffer : public std::streambuf {
public:
    StdoutBuffer() { setp(m_buffer, m_buffer + sizeof m_buffer); }
    int Error() const { return m_error; }

protected:
    int_type overflow(int_type ch) override
    {
        if (!Drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(ch, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(ch);
            pbump(1);
        }
        return traits_type::not_eof(ch);
    }
    int sync() override { return Drain() ? 0 : -1; }

private:
    bool Drain()
    {
        const char* next = pbase();
        while (m_error == 0 && next < pptr()) {
            const ssize_t put = ::write(STDOUT_FILENO, next, static_cast<std::size_t>(pptr() - next));
            if (put >= 0)
                next += put;
            else if (errno != EINTR)
                m_error = errno;
        }
        setp(m_buffer, m_buffer + sizeof m_buffer);
        return m_error == 0;
    }

    char m_buffer[1 << 16];
    int m_error = 0;
};

// What was printed has to have arrived: on a full disk a cut-off word list would otherwise
// pass for a whole one.
int OutputWritten(int status, const StdoutBuffer& out)
{
    if (std::cout.flush() && out.Error() == 0)
        return status;
    return Fail(std::string("write error: ") + std::strerror(out.Error() != 0 ? out.Error() : EIO));
}

}  // namespace

namespace quadlex::cli {

int Fail(const std::string& message)
{
    std::cerr << "quadlex-cli: " << message << '\n';
    return 2;
}

bool Refuse(const std::string& message)
{
    Fail(message);
    return false;
}

void PrintMs(std::chrono::steady_clock::duration spent)
{
    std::cout << "ms=" << MsText(spent) << '\n';
}

int RunMain(int argc, char** argv, ExportFn exportRun)
{
    StdoutBuffer out;
    std::cout.rdbuf(&out);
    const int status = OutputWritten(Run(argc, argv, exportRun), out);
    std::cout.rdbuf(nullptr);   // nothing may write through `out` once it is gone
    return status;
}

}  // namespace quadlex::cli
