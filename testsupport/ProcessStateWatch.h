#pragma once

#include <functional>
#include <string>
#include <vector>

namespace VraTest {

// Process-wide state that every test must leave as it found it, since many
// tests share one process in any order. Each watch renders its state as text;
// the test main reads all of them before and after every test and fails the
// run, naming the test, when one changed.
class ProcessStateWatch {
public:
    using Reader = std::function<std::string()>;

    // Registers at static-initialisation time from a test file:
    //   const VraTest::ProcessStateWatch watchFoo("foo", [] { return ...; });
    ProcessStateWatch(std::string name, Reader read);

    struct Reading {
        std::string name;
        std::string value;
    };
    static std::vector<Reading> ReadAll();

private:
    struct Entry {
        std::string name;
        Reader read;
    };
    static std::vector<Entry>& entries();
};

}  // namespace VraTest
