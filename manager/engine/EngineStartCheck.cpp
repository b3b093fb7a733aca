// Starting an engine once to see that it takes a game (see EngineStartCheck.h).
#include "engine/EngineStartCheck.h"

#include "referee/FailureText.h"

#include <QEventLoop>

#include "engine/EngineCommands.h"
#include "engine/EngineSession.h"

bool CheckEngineStarts(const QString& path, int width, int height, int rule,
                       bool allowRuleMismatch, int waitMs, std::string* error) {
  QEventLoop loop;
  bool over = false;
  bool started = false;
  bool ruleAsked = false;
  std::string ruleMessage;  // a MESSAGE the engine said to INFO rule
  std::string failure;
  const auto finish = [&](bool ok, std::string reason) {
    if (over) return;
    over = true;
    started = ok;
    failure = std::move(reason);
    loop.quit();
  };
  const std::string command = StartCommand(width, height);
  const std::string commandWord = command.substr(0, command.find(' '));
  // Its standard error is dropped: the check keeps no files.
  EngineSession session(
      "", {[&](const std::string& line) {
             const std::string word = FirstWord(line);
             if (ruleAsked) {
               // INFO has no answer: the first line is ABOUT's, unless the rule was refused.
               if (word == "ERROR")
                 finish(false, RuleAnswered(rule, "ERROR") + ": " + ErrorText(line));
               else if (!ruleMessage.empty() && !allowRuleMismatch)
                 finish(false, RuleAnswered(rule, "MESSAGE") + " \"" + ruleMessage +
                                   "\": it plays by a rule of its own (--allow-rule-mismatch "
                                   "lets it play anyway)");
               else
                 finish(true, "");
             } else if (word == "OK") {
               if (rule == 0) {
                 finish(true, "");
               } else {
                 ruleAsked = true;
                 session.Send(RuleInfo(rule));
                 session.Ask("ABOUT\n", waitMs);
               }
             } else if (word == "ERROR") {
               finish(false, commandWord + " answered with ERROR: " + ErrorText(line));
             } else {
               finish(false, "answer to " + commandWord + ": " + QuotedAnswer(line));
             }
             return true;
           },
           [&](const SeatFailure& failure) { finish(false, FailureInEnglish(failure)); },
           [&](const std::string& text) {
             if (ruleAsked && ruleMessage.empty()) ruleMessage = text;
           }});
  session.Launch(path);
  // A start that failed at once may already have been reported.
  if (!over) session.Ask(command, waitMs);
  if (!over) loop.exec();
  session.Kill();
  if (!started) *error = failure;
  return started;
}
