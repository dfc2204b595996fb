#pragma once

#include <QString>

// An exclusive lock on a file among the copies of the program that run at
// once: while one holds it, another that asks for it waits. It is taken on a
// lock file beside the file (".<name>.lock"), which stays there afterwards:
// removing it would let a copy that opened it just before lock a file that
// no longer has the name, while the next one locks a new one.
class FileLock {
public:
    FileLock() = default; // holds nothing

    // Waits until the lock beside the file at `path` is this copy's. Where
    // the lock file cannot be made (a read-only folder), nothing is held: the
    // file itself cannot be written there either, and writing it says why.
    static FileLock beside(const QString &path);

    FileLock(FileLock &&other) noexcept;
    FileLock &operator=(FileLock &&other) noexcept;
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;
    ~FileLock();

    bool held() const { return m_file >= 0; }

private:
    explicit FileLock(int file) : m_file(file) {}

    int m_file = -1;
};
