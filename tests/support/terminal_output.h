// Standard output switched to a pseudo-terminal for a test's lifetime, and what the program
// writes to that terminal.
#pragma once

#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

class TerminalOutput {
public:
    explicit TerminalOutput(unsigned short columns = 80, unsigned short rows = 24) {
        std::fflush(stdout);
        winsize size{};
        size.ws_col = columns;
        size.ws_row = rows;
        openpty(&controller_, &terminal_, nullptr, nullptr, &size);
        saved_ = dup(STDOUT_FILENO);
        dup2(terminal_, STDOUT_FILENO);
    }
    ~TerminalOutput() {
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
        close(terminal_);
        close(controller_);
    }
    // What has been written to the terminal up to and with the next byte `last`.
    std::string readThrough(char last) {
        std::string text;
        char byte;
        pollfd ready = {controller_, POLLIN, 0};
        while (poll(&ready, 1, 5000) > 0 && read(controller_, &byte, 1) == 1) {
            text += byte;
            if (byte == last)
                break;
        }
        return text;
    }
    // Whether anything is waiting to be read, after a short wait.
    bool quiet() {
        pollfd ready = {controller_, POLLIN, 0};
        return poll(&ready, 1, 100) == 0;
    }

private:
    int controller_ = -1, terminal_ = -1, saved_ = -1;
};
