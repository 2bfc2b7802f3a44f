#pragma once

#include <QString>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace testsupport {

// The answers a test scripted for one seam, handed out in order. A call with no answer
// left fails the test; answers still unused when the queue ends fail it too.
template <class Answer> class AnswerQueue {
public:
    explicit AnswerQueue(std::string seam) : seam_(std::move(seam)) {}
    AnswerQueue(const AnswerQueue&) = delete;
    AnswerQueue& operator=(const AnswerQueue&) = delete;

    ~AnswerQueue() {
        if (!answers_.empty()) {
            ADD_FAILURE() << seam_ << ": " << answers_.size()
                          << " scripted answer(s) left unused; the code under test did not "
                             "make the calls the test expected";
        }
    }

    void push(Answer answer) { answers_.push_back(std::move(answer)); }

    // The next answer, or nothing (after failing the test) when none is left.
    std::optional<Answer> next(const QString& call) {
        if (answers_.empty()) {
            ADD_FAILURE() << "unexpected " << seam_ << ": " << call.toStdString();
            return std::nullopt;
        }
        Answer answer = std::move(answers_.front());
        answers_.pop_front();
        return answer;
    }

private:
    std::string seam_;
    std::deque<Answer> answers_;
};

// Puts an implementation into a seam for its own lifetime and gives the previous one back
// at the end.
template <class Interface> class SeamInstall {
public:
    using Setter = std::unique_ptr<Interface> (*)(std::unique_ptr<Interface>);

    SeamInstall(Setter setter, std::unique_ptr<Interface> implementation)
        : setter_(setter), previous_(setter(std::move(implementation))) {}
    SeamInstall(const SeamInstall&) = delete;
    SeamInstall& operator=(const SeamInstall&) = delete;
    ~SeamInstall() { setter_(std::move(previous_)); }

private:
    Setter setter_;
    std::unique_ptr<Interface> previous_;
};

} // namespace testsupport
