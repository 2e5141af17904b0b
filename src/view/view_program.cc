// SPDX-License-Identifier: MIT
#include "view/view_program.h"

#include <memory>
#include <optional>

#include "base/cp437.h"
#include "base/error_codes.h"
#include "base/failure.h"
#include "base/version_text.h"
#include "platform/pager.h"
#include "view/ansi_writer.h"
#include "view/both_writers.h"
#include "view/html_writer.h"
#include "view/rip_picture.h"
#include "view/terminal_writer.h"
#include "view/view_file.h"
#include "view/view_options.h"

namespace logtaly {

namespace {

constexpr int EXIT_SHOWN = 0;
constexpr int EXIT_NOT_SHOWN = 1;
constexpr int EXIT_USAGE = 2;

constexpr const char* PROGRAM_NAME = "logtaly-view";
// How a failure names the FILE "-".
constexpr const char* STANDARD_INPUT = "standard input";

// Codes outside the list become "failed"; report() adds the number after the reason, so they can
// still be told apart.
std::string reasonFor(int code) {
  switch (code) {
    case ERR_FILE_NOT_FOUND:
      return "not found";
    case ERR_PATH_NOT_FOUND:
      return "path not found";
    case ERR_PERMISSION_DENIED:
      return "permission denied";
    case ERR_PATH_FILE_ACCESS:
      return "path/file access error";
    case ERR_BAD_FILE_NAME:
      return "bad file name";
    case ERR_TOO_MANY_FILES:
      return "too many open files";
    case ERR_DEVICE_IO:
      return "I/O error";
    case ERR_DEVICE_UNAVAILABLE:
      return "device unavailable";
    case ERR_DISK_FULL:
      return "disk full";
    default:
      return "failed";
  }
}

// The output, telling afterwards whether a failure came from it rather than
// from the file being read.
class WatchedOutput : public OutputFile {
 public:
  // Keeps a reference, so the wrapped output must outlive this object.
  explicit WatchedOutput(OutputFile& out) : out_(out) {}
  void write(std::string_view bytes) override {
    watch([&] { out_.write(bytes); });
  }
  void flush() override {
    watch([&] { out_.flush(); });
  }
  std::uint64_t length() override { return out_.length(); }
  void close() override {
    watch([&] { out_.close(); });
  }
  void abandon() noexcept override { out_.abandon(); }
  bool failed() const { return failed_; }

 private:
  // Notes a Failure and passes it on. The flag is never cleared, so show() can still ask for it
  // after the exception has travelled up through viewFile.
  template <typename Operation>
  void watch(Operation operation) {
    try {
      operation();
    } catch (const Failure&) {
      failed_ = true;
      throw;
    }
  }

  OutputFile& out_;
  bool failed_ = false;
};

class Viewer {
 public:
  Viewer(const ViewOptions& options, ViewServices& services)
      : options_(options), services_(services), output_(services.output) {}

  int run() {
    try {
      switch (options_.mode) {
        case ViewMode::Terminal:
          showOnTerminal();
          break;
        case ViewMode::Html:
          writePage();
          break;
        case ViewMode::Ansi:
          writeArt();
          break;
        case ViewMode::Svg:
        case ViewMode::Png:
          writePicture();
          break;
      }
      output_.close();
    } catch (const Failure& failure) {
      // Resume point: the output failed; nothing more can be shown. Into a
      // pager that means the user has quit it, as q at a prompt would.
      if (!paging_) {
        report("standard output", failure);
        return EXIT_NOT_SHOWN;
      }
      // What is still buffered would reach the terminal after the pager.
      output_.abandon();
    } catch (const InputEnded& ended) {
      // Resume point: the end of the keys, or Ctrl-C, at a prompt; the
      // terminal is already restored. Ctrl-C goes on to the caller, which
      // ends the program by SIGINT.
      output_.close();
      if (ended.interrupted) throw;
      return EXIT_NOT_SHOWN;
    }
    endPaging();
    return status_;
  }

 private:
  // "logtaly-view: FILE: REASON", in the system's words where it gave them.
  void report(const std::string& file, const Failure& failure) {
    const std::string name = file == STANDARD_INPUT_NAME ? STANDARD_INPUT : file;
    const std::string reason =
        failure.reason.empty() ? reasonFor(failure.errorCode) : failure.reason;
    status_ = EXIT_NOT_SHOWN;
    reportLine(name + ": " + reason);
  }

  // "logtaly-view: TEXT" on the error output.
  void reportLine(const std::string& text) {
    const std::string line = std::string(PROGRAM_NAME) + ": " + text + "\n";
    // Written while the pager has the terminal, it would land in the middle
    // of its page: it waits until the pager has ended.
    if (paging_) {
      heldErrors_ += line;
    } else {
      services_.errors.write(line);
    }
  }

  // The pager's input ends and the user quits it; then the lines held.
  void endPaging() {
    if (!paging_) return;
    services_.pager->finish();
    paging_ = false;
    if (!heldErrors_.empty()) services_.errors.write(heldErrors_);
  }

  // The terminal view's settings, once the first file is open: through the
  // pager when one can be started (the pager pages), straight to the
  // terminal with --no-pager or a $PAGER that wants none, or with the
  // view's own "-- more --" prompts where no pager can be started.
  TerminalViewOptions terminalOptions() {
    TerminalViewOptions terminal;
    terminal.iceColours = options_.iceColours;
    terminal.colours = options_.colour == ColourChoice::Always ||
                       (options_.colour == ColourChoice::Auto && services_.outputIsTerminal &&
                        !services_.noColour);
    terminal.target = services_.outputIsTerminal ? ViewTarget::Terminal : ViewTarget::Pipe;
    if (!services_.outputIsTerminal || options_.noPager) return terminal;
    Pager::Start start = Pager::Start::NotFound;
    if (services_.pager != nullptr) {
      std::string problem;
      start = services_.pager->start(problem);
      if (!problem.empty()) reportLine(problem);
    }
    switch (start) {
      case Pager::Start::Started:
        terminal.target = ViewTarget::Pager;
        paging_ = true;
        break;
      case Pager::Start::NotWanted:
        break;
      case Pager::Start::NotFound:
        terminal.pauseKeys = options_.noPause ? nullptr : services_.pauseKeys;
        terminal.pageRows = services_.windowRows;
        terminal.pageColumns = services_.windowColumns;
        break;
    }
    return terminal;
  }

  std::unique_ptr<InputFile> open(const std::string& name) {
    try {
      if (name == STANDARD_INPUT_NAME) {
        if (!services_.standardInput || standardInputTaken_) return nullptr;
        standardInputTaken_ = true;
        return services_.standardInput();
      }
      return services_.files.openForReading(name);
    } catch (const Failure& failure) {
      // Resume point: a file that cannot be opened is reported and skipped.
      report(name, failure);
      return nullptr;
    }
  }

  // Reads the whole file into `writer`; false when the user stopped.
  bool show(const std::string& name, InputFile& file, ViewWriter& writer) {
    try {
      return viewFile(file, writer);
    } catch (const Failure& failure) {
      // Resume point: a read failure ends this file; an output failure all.
      if (output_.failed()) throw;
      report(name, failure);
      return true;
    }
  }

  // The writer is made (and the pager started) at the first file that
  // opens, so a view of files that cannot be read starts no pager.
  void showOnTerminal() {
    std::optional<TerminalWriter> writer;
    try {
      for (const std::string& name : options_.files) {
        const std::unique_ptr<InputFile> file = open(name);
        if (file == nullptr) continue;
        if (!writer) writer.emplace(output_, terminalOptions());
        writer->startFile();
        const bool goOn = show(name, *file, *writer);
        writer->finish();
        if (!goOn) break;
      }
    } catch (const InputEnded&) {
      if (writer) writer->finish();
      throw;
    }
  }

  void writePage() {
    const std::string& name = options_.files.front();
    const std::unique_ptr<InputFile> file = open(name);
    if (file == nullptr) return;
    const std::string title = options_.titleGiven ? options_.title : baseName(name);
    HtmlWriter writer(output_, options_.iceColours);
    const std::optional<bool> ripFile = startsWithRipCommands(name, *file);
    if (ripFile != true) {
      writer.begin(title);
      if (ripFile.has_value()) show(name, *file, writer);
      writer.finish();
      return;
    }
    // A RIP file: its picture stands above its text.
    RipPicture picture(options_.iceColours);
    BothWriters both(writer, picture.writer());
    writer.begin(title, true);
    show(name, *file, both);
    writer.finish(picture.svg(title, SvgForm::Element));
    reportNotDrawn(name, picture);
  }

  void writePicture() {
    const std::string& name = options_.files.front();
    const std::unique_ptr<InputFile> file = open(name);
    if (file == nullptr) return;
    RipPicture picture(options_.iceColours);
    show(name, *file, picture.writer());
    const std::string title = options_.titleGiven ? options_.title : baseName(name);
    output_.write(options_.mode == ViewMode::Svg ? picture.svg(title, SvgForm::Document)
                                                 : picture.png(title));
    output_.flush();
    reportNotDrawn(name, picture);
  }

  // Whether the file starts as a RIP file does; nothing when it cannot be
  // read (it is reported).
  std::optional<bool> startsWithRipCommands(const std::string& name, InputFile& file) {
    try {
      return startsWithRipCommandLine(file);
    } catch (const Failure& failure) {
      // Resume point: a read failure ends this file.
      report(name, failure);
      return std::nullopt;
    }
  }

  void reportNotDrawn(const std::string& name, RipPicture& picture) {
    const std::string shown = name == STANDARD_INPUT_NAME ? STANDARD_INPUT : name;
    for (const std::string& line : picture.notDrawnLines(shown, options_.verbose)) {
      services_.errors.write(std::string(PROGRAM_NAME) + ": " + line + "\n");
    }
  }

  void writeArt() {
    const std::string& name = options_.files.front();
    const std::unique_ptr<InputFile> file = open(name);
    if (file == nullptr) return;
    AnsiWriter writer(output_);
    show(name, *file, writer);
    // The fields are handed over at the end, after the content has been written.
    SauceFields fields;
    fields.title = utf8ToCp437(options_.titleGiven ? options_.title : baseName(name));
    fields.date = services_.clock.now();
    fields.iceColours = options_.iceColours;
    writer.finish(fields);
  }

  // Cuts after the last slash of either kind: "docs/a.ans" gives "a.ans", and a name without one,
  // such as "-", comes back whole.
  static std::string baseName(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
  }

  const ViewOptions& options_;
  ViewServices& services_;
  WatchedOutput output_;
  int status_ = EXIT_SHOWN;
  bool standardInputTaken_ = false;  // a second "-" shows nothing: its input is read
  bool paging_ = false;              // the output goes to the pager
  std::string heldErrors_;           // failure lines written once the pager has ended
};

}  // namespace

int runViewer(const std::vector<std::string>& arguments, ViewServices& services) {
  const ViewCommand command = parseViewCommand(arguments);
  switch (command.action) {
    case ViewCommand::Action::Help:
      services.output.write(VIEW_USAGE);
      services.output.close();
      return EXIT_SHOWN;
    case ViewCommand::Action::Version:
      for (const std::string& line : versionLines(PROGRAM_NAME)) services.output.write(line + "\n");
      services.output.close();
      return EXIT_SHOWN;
    case ViewCommand::Action::UsageError:
      services.errors.write(std::string(PROGRAM_NAME) + ": " + command.error + "\nTry '" +
                            PROGRAM_NAME + " --help' for more information.\n");
      return EXIT_USAGE;
    case ViewCommand::Action::View:
      break;
  }
  if (command.options.mode == ViewMode::Png && services.outputIsTerminal) {
    services.errors.write(std::string(PROGRAM_NAME) +
                          ": --png writes a PNG file, not text: send it to a file "
                          "(> PICTURE.png)\n");
    return EXIT_USAGE;
  }
  Viewer viewer(command.options, services);
  return viewer.run();
}

}  // namespace logtaly
