#pragma once

// Shell and Dialogs that answer without showing anything and remember what
// they were asked, for tests of every module that uses the seams.

#include "Dialogs.h"
#include "Shell.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

namespace lw::test {

class FakeShell final : public Shell {
public:
    bool openDocument(const QString& pathOrUrl) override
    {
        opened.push_back(pathOrUrl);
        return answer;
    }
    bool startProgram(const QString& path) override
    {
        started.push_back(path);
        return answer;
    }

    bool answer = true;
    QStringList opened;
    QStringList started;
};

enum class BoxKind { Warning, Information, Error };

struct ShownBox {
    BoxKind kind;
    QString text;
};

class FakeDialogs final : public Dialogs {
public:
    // Each file dialog takes the next queued answer: a path accepts, nullopt
    // cancels. With nothing queued the dialog is cancelled.
    std::deque<std::optional<QString>> fileAnswers;

    bool openFile(FileDialogState& state) override { return answerFile(state); }
    bool saveFile(FileDialogState& state) override { return answerFile(state); }
    void warning(const QString& text) override { boxes.push_back({BoxKind::Warning, text}); }
    void information(const QString& text) override { boxes.push_back({BoxKind::Information, text}); }
    void error(const QString& text) override { boxes.push_back({BoxKind::Error, text}); }

    std::vector<FileDialogState> fileDialogsSeen; // as they were when shown
    std::vector<ShownBox> boxes;

private:
    bool answerFile(FileDialogState& state)
    {
        fileDialogsSeen.push_back(state);
        std::optional<QString> answer;
        if (!fileAnswers.empty()) {
            answer = fileAnswers.front();
            fileAnswers.pop_front();
        }
        if (!answer)
            return false;
        state.files = QStringList{*answer};
        return true;
    }
};

} // namespace lw::test
