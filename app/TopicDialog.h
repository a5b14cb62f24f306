#pragma once

// The small dialog of Main > Suggest for a Topic: one line of topic words,
// such as "flowers" or "plumbing", and a seam that lets tests answer it.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace keyloom {

// The words the user gave, pre-filled with previous; nothing when the
// dialog was cancelled.
std::optional<QString> AskTopics(QWidget* parent, const QString& previous);

// The topic words of a line: split at blanks and commas, empty pieces left out.
QStringList TopicWords(const QString& line);

class TTopicDialogSeam {
  public:
    // Given the pre-filled text, the answer: the words, or nothing for Cancel.
    using THandler = std::function<std::optional<QString>(const QString& previous)>;

    // While set, AskTopics calls the handler instead of showing the dialog.
    static void SetHandler(THandler handler);
    static void Reset();
};

}  // namespace keyloom
