#pragma once

#include <gmock/gmock.h>

#include "Engine/Core/Files.h"
#include "Tests/Support/Process.h"

// Runs a command-line tool in a folder of the test's own.
class ToolTest : public testing::Test {
protected:
    explicit ToolTest(std::string program) : program(std::move(program)) {}

    // The arguments are written as in a shell. Gives the exit status.
    int run(const std::string& arguments) {
        const std::string script = R"(cd "$1" && exec "$0" )" + arguments + " >out 2>err";
        const int status = Process({"sh", "-c", script, program, folder.path}).exitStatus();
        // A sanitizer ends a program with the same status as bad input does.
        EXPECT_THAT(err(), Not(AnyOf(testing::HasSubstr("Sanitizer"), testing::HasSubstr("runtime error"))));
        return status;
    }
    std::string out() const { return engine::Files::read(folder / "out").value(); }
    std::string err() const { return engine::Files::read(folder / "err").value(); }

    void write(const std::string& name, const std::string& text) {
        engine::Files::write(folder / name, text);
    }

    const TempFolder folder;

private:
    const std::string program;
};
