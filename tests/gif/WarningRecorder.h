/*
 * Keeps each message a document reports through its warning handler, and keeps any other severity
 * with an "unexpected severity: " prefix so comparisons fail. The handler holds this recorder's
 * address, so the recorder must outlive every report.
 */
#pragma once

#include "GifDocument.h"

#include <string>
#include <vector>

namespace lw::test {

// Collects the warnings a document reports.
struct WarningRecorder {
    std::vector<std::string> messages;

    explicit WarningRecorder(GifDocument& document)
    {
        document.setWarningHandler([this](GifSeverity severity, const std::string& message) {
            if (severity == GifSeverity::gsWarning)
                messages.push_back(message);
            else
                messages.push_back("unexpected severity: " + message);
        });
    }
};

} // namespace lw::test
