// prefs_kill: kills a process that is writing the preference store, over and over, and checks
// after each kill that the store opens and holds every write that had returned.
//
//   prefs_kill [--rounds N] [--seed S] [--dir DIR] [--binary TABBY --content PACK]
//
// Each round starts a writer on the same store: a child process of this program writing through
// the library (single writes, deletes and batches), or, with --binary, every fifth round the game
// itself running a script of `pref` steps. The writer's operations come from a generator seeded
// by the seed and the round, so this program knows every state the store may be in: the child
// acknowledges each operation after it returned (the game prints a line per step), and it is
// killed with SIGKILL after a number of acknowledgements drawn from the same seed. Then the store
// must open without being found damaged, and hold the state after the last acknowledged
// operation or after one that followed it (a batch counts as one operation: all of it or none).
// Prints rounds, acknowledged writes, lost writes and unopenable stores; exits 1 when any write
// was lost or any store would not open.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/sqlite_pref_store.h"

namespace {

using namespace tabby;
namespace fs = std::filesystem;

using Value = std::variant<int, float, std::string>;
using State = std::map<std::string, Value>;

// One write of a key (no value: delete it).
struct Write {
    std::string key;
    bool erase = false;
    Value value;
};
// One operation: a single write, or a batch of writes that land together.
struct Op {
    std::vector<Write> writes;
    bool batch = false;
};

constexpr int kKeys = 48;

// The operations of a round; `library` allows batches and more, longer writes (the game's script
// has no batches and stays well below the runner's script size limit).
std::vector<Op> MakeOps(uint32_t seed, int round, bool library) {
    std::mt19937 rng(seed * 7919u + uint32_t(round));
    auto pick = [&](int n) { return int(rng() % uint32_t(n)); };
    auto write = [&] {
        Write w;
        w.key = "key" + std::to_string(pick(kKeys));
        int kind = pick(10);
        if (kind < 4) {
            w.value = int(rng()) - int(rng() % 1000);
        } else if (kind < 6) {
            w.value = float(pick(1 << 20) - (1 << 19)) / 8.0f;  // exact in text and in binary
        } else if (kind < 9) {
            // Mostly short texts, now and then one over several pages.
            std::string s(size_t(pick(10) == 0 ? 500 + pick(library ? 9000 : 1500) : 1 + pick(40)), 'a');
            for (char& c : s) c = "abcdefghijklmnopqrstuvwxyz0123456789 "[pick(37)];
            w.value = s;
        } else {
            w.erase = true;
        }
        return w;
    };
    std::vector<Op> ops(library ? 40000 : 3000);
    for (Op& op : ops) {
        op.batch = library && pick(10) == 0;
        int n = op.batch ? 2 + pick(4) : 1;
        for (int i = 0; i < n; ++i) op.writes.push_back(write());
    }
    return ops;
}

void Apply(State& s, const Op& op) {
    for (const Write& w : op.writes) {
        if (w.erase)
            s.erase(w.key);
        else
            s[w.key] = w.value;
    }
}

// The store's keys of the test, with their values (type by type, as the store tells them).
State Read(const SqlitePrefStore& store) {
    State s;
    for (int k = 0; k < kKeys; ++k) {
        std::string key = "key" + std::to_string(k);
        if (!store.HasKey(key)) continue;
        int a = store.GetInt(key, 1), b = store.GetInt(key, 2);
        if (a == b) {
            s[key] = a;
            continue;
        }
        float fa = store.GetFloat(key, 1), fb = store.GetFloat(key, 2);
        if (fa == fb) {
            s[key] = fa;
            continue;
        }
        s[key] = store.GetString(key, "");
    }
    return s;
}

// Child: writes the round's operations through the library, acknowledging each on `fd`.
[[noreturn]] void WriteThroughLibrary(const std::string& path, const std::vector<Op>& ops, int fd) {
    SetLogToStderr(false);
    SqlitePrefStore store(path);
    if (!store.IsDurable()) _exit(3);
    for (int i = 0; i < int(ops.size()); ++i) {
        const Op& op = ops[size_t(i)];
        if (op.batch) store.BeginBatch();
        for (const Write& w : op.writes) {
            if (w.erase)
                store.DeleteKey(w.key);
            else if (auto* v = std::get_if<int>(&w.value))
                store.SetInt(w.key, *v);
            else if (auto* f = std::get_if<float>(&w.value))
                store.SetFloat(w.key, *f);
            else
                store.SetString(w.key, std::get<std::string>(w.value));
        }
        if (op.batch) store.EndBatch();
        if (write(fd, &i, sizeof i) != sizeof i) _exit(4);
    }
    _exit(0);
}

// The round's operations as the game's script steps, one per line.
std::string ScriptOf(const std::vector<Op>& ops) {
    std::string script;
    for (const Op& op : ops) {
        const Write& w = op.writes[0];
        if (w.erase) {
            script += "delpref " + w.key + "\n";
        } else if (auto* v = std::get_if<int>(&w.value)) {
            script += "pref int " + w.key + " " + std::to_string(*v) + "\n";
        } else if (auto* f = std::get_if<float>(&w.value)) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.9g", double(*f));
            script += "pref float " + w.key + " " + buf + "\n";
        } else {
            script += "pref string " + w.key + " \"" + std::get<std::string>(w.value) + "\"\n";
        }
    }
    return script;
}

struct Options {
    int rounds = 20;
    uint32_t seed = 1;
    std::string dir;
    std::string binary, content;
};

struct Totals {
    long acknowledged = 0;
    long lost = 0;
    int unopenable = 0;
};

// Runs one writer until `acks` acknowledgements (or its end), kills it, and returns the index of
// the last acknowledged operation (-1 for none). `exact` tells whether only the operation after
// it can have landed unacknowledged (the library writer) or any later one (the game, whose
// printed lines are buffered).
int RunWriter(const Options& o, const std::string& path, const std::vector<Op>& ops, bool game, int acks, bool& exact) {
    int fds[2];
    if (pipe(fds) != 0) std::exit(2);
    const std::string script = o.dir + "/round.play";
    if (game) std::ofstream(script) << ScriptOf(ops);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (!game) WriteThroughLibrary(path, ops, fds[1]);
        dup2(fds[1], 1);
        execl(o.binary.c_str(), o.binary.c_str(), "--headless", "--script", script.c_str(), "--data-dir", o.dir.c_str(),
              "--content", o.content.c_str(), static_cast<char*>(nullptr));
        _exit(5);
    }
    close(fds[1]);
    int last = -1, seen = 0;
    if (!game) {
        exact = true;
        int index = 0;
        while (read(fds[0], &index, sizeof index) == sizeof index) {
            last = index;
            if (++seen == acks) kill(pid, SIGKILL);
        }
    } else {
        exact = false;
        // "line N: ...: ok" is printed after step N returned.
        FILE* in = fdopen(fds[0], "r");
        char line[16384];
        while (in && std::fgets(line, sizeof line, in)) {
            int n = 0;
            if (std::sscanf(line, "line %d:", &n) == 1 && std::strstr(line, ": ok")) {
                last = n - 1;
                if (++seen == acks) kill(pid, SIGKILL);
            }
        }
        if (in) std::fclose(in);
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return last;
}

int Run(const Options& o) {
    const std::string path = o.dir + "/" + SqlitePrefStore::kFileName;
    Totals t;
    State state;  // what the store held after the last round
    {
        SqlitePrefStore before(path);
        state = Read(before);
    }
    for (int round = 0; round < o.rounds; ++round) {
        const bool game = !o.binary.empty() && round % 5 == 4;
        const std::vector<Op> ops = MakeOps(o.seed, round, !game);
        std::mt19937 rng(o.seed ^ (0x9e3779b9u * uint32_t(round + 1)));
        // Kill soon or late: some rounds end inside the first writes, some past many checkpoints.
        const int acks = 1 + int(rng() % uint32_t(rng() % 2 ? 60 : (game ? 3000 : 12000)));
        bool exact = true;
        const int last = RunWriter(o, path, ops, game, acks, exact);
        t.acknowledged += last + 1;

        State expected = state;
        for (int i = 0; i <= last; ++i) Apply(expected, ops[size_t(i)]);
        LogCapture log;
        SqlitePrefStore store(path);
        if (!store.IsDurable() || log.contains(LogLevel::Error, "")) {
            ++t.unopenable;
            std::printf("round %d: the store did not open cleanly\n", round);
            for (const LogLine& l : log.lines()) std::printf("  %s\n", l.text.c_str());
        }
        const State actual = Read(store);
        // The states the store may hold: after the last acknowledged operation, or after one
        // (or, for the game, any) of those that followed it.
        bool matched = actual == expected;
        State later = expected;
        for (int i = last + 1; !matched && i < int(ops.size()) && (!exact || i == last + 1); ++i) {
            Apply(later, ops[size_t(i)]);
            matched = actual == later;
        }
        if (!matched) {
            long lost = 0;
            for (const auto& [key, value] : expected) {
                auto it = actual.find(key);
                if (it == actual.end() || it->second != value) ++lost;
            }
            for (const auto& [key, value] : actual)
                if (!expected.count(key)) ++lost;
            t.lost += lost ? lost : 1;
            std::printf(
                "round %d (%s): the store holds neither the acknowledged state nor a later one (%ld keys differ)\n",
                round, game ? "game" : "library", lost);
        }
        state = actual;
    }
    std::printf("rounds %d, acknowledged writes %ld, lost writes %ld, unopenable stores %d (seed %u)\n", o.rounds,
                t.acknowledged, t.lost, t.unopenable, o.seed);
    return t.lost == 0 && t.unopenable == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "prefs_kill: %s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--rounds")
            o.rounds = std::max(1, std::atoi(value().c_str()));
        else if (a == "--seed")
            o.seed = uint32_t(std::strtoul(value().c_str(), nullptr, 10));
        else if (a == "--dir")
            o.dir = value();
        else if (a == "--binary")
            o.binary = value();
        else if (a == "--content")
            o.content = value();
        else {
            std::fprintf(stderr,
                         "usage: prefs_kill [--rounds N] [--seed S] [--dir DIR] [--binary TABBY --content PACK]\n");
            return 2;
        }
    }
    if (!o.binary.empty() && o.content.empty()) {
        std::fprintf(stderr, "prefs_kill: --binary needs --content PACK\n");
        return 2;
    }
    SetLogToStderr(false);
    bool own = o.dir.empty();
    if (own) {
        std::string pattern = (fs::temp_directory_path() / "tabby-kill-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return 2;
        o.dir = pattern;
    }
    fs::create_directories(o.dir);
    int status = Run(o);
    if (own) fs::remove_all(o.dir);
    return status;
}
