// Which copy of a program this one is among the copies that run for the
// user: the first free of a row of lock files, one a copy, in the user's
// runtime folder, held while the program runs. A copy that ended without
// letting its lock go (killed, or crashed) leaves a lock that the next copy
// takes over, since no process of the program holds it any more; without a
// runtime folder to lock in, every copy is the first.
#pragma once

#include <QLockFile>

#include <memory>
#include <string_view>

namespace gui {

class ProgramCopy {
  public:
    explicit ProgramCopy(std::string_view program);
    ~ProgramCopy();
    ProgramCopy(const ProgramCopy &) = delete;
    ProgramCopy &operator=(const ProgramCopy &) = delete;

    // 0 for the first copy; with every lock of the row held, the row's
    // length.
    int number() const { return number_; }

    // The copies the row counts.
    static constexpr int row_length = 16;

  private:
    std::unique_ptr<QLockFile> lock_;
    int number_ = 0;
};

} // namespace gui
