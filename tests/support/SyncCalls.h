#pragma once
// The calls by which a file's data is made to reach the disk (fdatasync, fsync), taken over for
// the test program that uses this: they are counted, and a test can make them fail or pass them
// over.
namespace synccalls {

// The calls made so far by the process, Qt's included.
int Count();
// While not 0, every such call fails with this error.
void FailWith(int error);
// While set, every such call succeeds without reaching the disk: for a test that saves thousands
// of times and is about what the files hold.
void Skip(bool skip);

}  // namespace synccalls
