/*
 * Prints each message and address as one flushed line, so that a line break in the text cannot
 * start a further line, and places saved pictures in the shared folder.
 */
#include "Desktop/HeadlessDialogs.h"

#include <ostream>

#include "Core/Files.h"
#include "Core/Text.h"

namespace host {

using engine::onOneLine;

void HeadlessDialogs::showMessageBox(const std::string& text, const std::string& title) {
    output_ << "message " << onOneLine(title) << ": " << onOneLine(text) << '\n' << std::flush;
}

void HeadlessDialogs::openUrl(const std::string& url) {
    output_ << "open " << onOneLine(url) << '\n' << std::flush;
}

std::string HeadlessDialogs::picturesFolder() const {
    return engine::Files::instance().pathForWriting(kSharedFolder);
}

}  // namespace host
