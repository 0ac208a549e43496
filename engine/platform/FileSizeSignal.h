#pragma once
// The file-size limit (ulimit -f) and the programs that write files.
namespace xPlatform {

// Makes a write past the file-size limit fail with EFBIG instead of ending the process through
// SIGXFSZ, whose default action kills it before the writer can report the failure and keep the
// old file. Every program (tarvane, txmlconv, loccompile) calls it first thing in main; the
// libraries never change the process's signal handling themselves.
void IgnoreFileSizeSignal();

}  // namespace xPlatform
