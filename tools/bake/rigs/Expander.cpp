/*
 * Walks the steps of a parsed rig in order and sends what is not a control word to `run`.
 * Variables are put into a step only when its turn comes, so a step sees the values in force at
 * that moment. They form one stack: loops and calls push onto it and cut it back, and lookups
 * start from its end. Tables and definitions are remembered as pointers into the parsed scripts,
 * which therefore stay in memory for the whole run.
 */
#include "tools/bake/rigs/Expander.h"

#include "tools/bake/rigs/Script.h"

#include <algorithm>
#include <cctype>
#include <list>
#include <map>
#include <span>

namespace bake {
namespace {

/// Deeper than any honest rig: a definition or a file that uses itself.
constexpr int deepestNesting = 64;

bool isNameLetter(char letter) {
    // `isalnum` is undefined for negative values, which a plain `char` may hold.
    return std::isalnum(static_cast<unsigned char>(letter)) != 0;
}

/// Where the "=" of `name=value` stands; npos in any other word.
std::size_t optionSign(const std::string& word) {
    // A word such as `$a=1` or `(a=b)` stays plain, because its first character is no letter or
    // digit.
    return !word.empty() && isNameLetter(word.front()) ? word.find('=') : std::string::npos;
}

// Keeps references to the library and to `run`, so both must outlive it.
class Expander {
public:
    Expander(const std::vector<Source>& library, const std::function<void(const Command&)>& run)
        : library(library), run(run) {}

    // An included file comes through here too and shares all state with its includer: what it
    // sets, defines or tabulates remains known after it ends.
    void expandFile(const Source& rig) { expand(scripts.emplace_back(parseScript(rig))); }

private:
    using Variable = std::pair<std::string, std::string>;

    void expand(const std::vector<Step>& steps) {
        // Files, bodies, branches and calls all count as levels. An empty list passes at any
        // depth, since it leads no deeper and has no step to blame.
        if (++nesting > deepestNesting && !steps.empty())
            steps.front().fail("this is nested without end");
        // Holds the outcome of the latest `if` or `else` in this list; other steps between do not
        // reset it. It starts as true, so an `else` with nothing before it is skipped.
        bool conditionHeld = true;
        for (const Step& step : steps) {
            // These three words are compared as written, before variables are filled in. A
            // definition's body is only remembered here and is played at each call; a later
            // definition of the same name replaces it.
            if (step.words.front() == "define")
                definitions[fill(step).word(1)] = &step;
            else if (step.words.front() == "if" || step.words.front() == "else")
                conditionHeld = branch(step, conditionHeld);
            else
                expandStep(step);
        }
        --nesting;
    }

    void expandStep(const Step& step) {
        const Command command = fill(step);
        const std::string& keyword = command.keyword();
        // The body of a table is data and the loops play theirs themselves, so these three must
        // not reach the `expand` at the end.
        if (keyword == "table") {
            tables[command.word(1)] = &checkedTable(step);
        } else if (keyword == "each") {
            repeatForRows(command, step.body);
        } else if (keyword == "for") {
            repeatForWords(command, step.body);
        } else {
            // `set` appends rather than overwrites: the newer value hides the older until the
            // enclosing loop round or call ends. Definitions are looked up before `run`, so one
            // can take the place of a plain command.
            if (keyword == "set")
                variables.insert(variables.end(), command.options.begin(), command.options.end());
            else if (keyword == "include")
                include(command);
            else if (const auto found = definitions.find(keyword); found != definitions.end())
                call(*found->second, command);
            else
                run(command);
            // The body follows its own command, so in `at 1; pose arm x=2` the time is set before
            // the pose.
            expand(step.body);
        }
    }

    /// Runs `body` with these variables; they, and what it sets, are forgotten afterwards.
    void expandWith(const std::vector<Variable>& locals, const std::vector<Step>& body) {
        // Inside, the stack only grows past this size or returns to it, so cutting back to it
        // removes just the locals and what the body set.
        const std::size_t outerCount = variables.size();
        variables.insert(variables.end(), locals.begin(), locals.end());
        expand(body);
        variables.resize(outerCount);
    }

    bool branch(const Step& step, bool previousHeld) {
        // Words after `else` are not read; it depends on the previous outcome alone.
        const bool holds = step.words.front() == "else" ? !previousHeld : test(fill(step));
        if (holds)
            expand(step.body);
        return holds;
    }

    static bool test(const Command& condition) {
        const std::string& relation = condition.word(2);
        if (relation == "<")
            return condition.number(1) < condition.number(3);
        if (relation == ">")
            return condition.number(1) > condition.number(3);
        if (relation != "is" && relation != "isnt")
            condition.fail("expected \"is\", \"isnt\", \"<\" or \">\"");
        // `is` accepts several choices: `if $side is left right` holds for either one, and with
        // `isnt` it holds for neither. With no choices `is` fails to hold and `isnt` holds. The
        // comparison is by text, so `1` is not `1.0`.
        const auto choices = std::span(condition.words).subspan(3);
        return (std::ranges::count(choices, condition.word(1)) > 0) == (relation == "is");
    }

    static const Step& checkedTable(const Step& table) {
        if (table.body.empty())
            table.fail("a table needs a line of column names");
        // The first row names the columns. Equal widths let `repeatForRows` use one index for both
        // a cell and its column name.
        for (const Step& row : table.body)
            if (row.words.size() != table.body.front().words.size())
                row.fail("this row does not have a word for each column");
        return table;
    }

    void repeatForRows(const Command& each, const std::vector<Step>& body) {
        const auto table = tables.find(each.word(1));
        if (table == tables.end())
            each.fail("there is no table \"" + each.word(1) + '"');
        // Refers to the script's own rows, so the body may declare another table of this name
        // without disturbing the loop.
        const std::vector<Step>& rows = table->second->body;
        // With `each parts p` the column `x` is read as `$p.x`, which keeps nested loops over
        // like-named columns apart.
        const std::string prefix = each.has(2) ? each.word(2) + '.' : "";

        for (const Step& row : std::span(rows).subspan(1)) {
            std::vector<Variable> cells;
            // Cells are filled in on each round, with the variables of the loop and not those of
            // the table's declaration.
            for (std::size_t i = 0; i < row.words.size(); ++i)
                cells.emplace_back(prefix + rows.front().words[i], substitute(row.words[i], row));
            // Options on `each` pick rows: `side=left` keeps those whose `side` cell has exactly
            // that text. An option that names no column matches no row.
            const auto isInRow = [&](const Variable& wanted) {
                return std::ranges::count(cells, Variable(prefix + wanted.first, wanted.second));
            };
            if (std::ranges::all_of(each.options, isInRow))
                expandWith(cells, body);
        }
    }

    void repeatForWords(const Command& loop, const std::vector<Step>& body) {
        if (loop.word(2) != "in")
            loop.fail("expected \"for NAME in WORDS\"");
        // The words were split before variables were filled in, so a value with spaces gives one
        // round, not several.
        for (const std::string& word : std::span(loop.words).subspan(3))
            expandWith({{loop.word(1), word}}, body);
    }

    /// Plain words fill the parameters in order, options fill them by name.
    void call(const Step& definition, const Command& use) {
        // Filled in anew at each call, so defaults are worked out from the caller's variables.
        const Command signature = fill(definition);
        std::vector<Variable> arguments;
        // Words 0 and 1 of the signature are `define` and the name, so parameter word 2 pairs with
        // word 1 of the call. A parameter without a default must be given as a plain word; `word`
        // fails if it is missing.
        for (std::size_t i = 2; i < signature.words.size(); ++i)
            arguments.emplace_back(signature.words[i], use.word(i - 1));
        arguments.insert(arguments.end(), signature.options.begin(), signature.options.end());

        if (use.words.size() - 1 > arguments.size())
            use.fail('"' + use.keyword() + "\" is given too many words");
        // Further words run on into the defaults: for `define leg side size=1`, the call `leg left
        // 2` makes `side` left and `size` 2. Named options come afterwards and win.
        for (std::size_t i = 1; i < use.words.size(); ++i)
            arguments[i - 1].second = use.words[i];
        for (const auto& [name, value] : use.options) {
            const auto argument = std::ranges::find(arguments, name, &Variable::first);
            if (argument == arguments.end())
                use.fail('"' + use.keyword() + "\" has no option \"" + name + '"');
            argument->second = value;
        }
        expandWith(arguments, definition.body);
    }

    void include(const Command& command) {
        // The path is compared whole, so the word must carry the folders and ending that follow
        // "rigs/".
        const auto rig = std::ranges::find(library, "rigs/" + command.word(1), &Source::path);
        if (rig == library.end())
            command.fail("there is no rig \"" + command.word(1) + '"');
        expandFile(*rig);
    }

    Command fill(const Step& step) const {
        // `place` only views the step's text, so a command must not outlive its step.
        Command command{step.place, {}, {}};
        for (const std::string& word : step.words) {
            // The first word is taken as the keyword whatever it looks like. Options are
            // recognised before substitution, so a "=" inside a variable's value never makes one.
            const std::size_t sign = command.words.empty() ? std::string::npos : optionSign(word);
            if (sign == std::string::npos)
                command.words.push_back(substitute(word, step));
            else
                command.options.emplace_back(word.substr(0, sign),
                                             substitute(word.substr(sign + 1), step));
        }
        return command;
    }

    /// Replaces each `$name` and `${name}`.
    std::string substitute(std::string_view word, const Step& step) const {
        std::string result;
        for (std::size_t dollar = 0; (dollar = word.find('$')) != std::string_view::npos;) {
            result += word.substr(0, dollar);
            word.remove_prefix(dollar + 1);
            const bool braced = word.starts_with('{');
            word.remove_prefix(braced ? 1 : 0);
            // Dots belong to names, for the sake of `$p.x`. Braces end a name early: `${side}Arm`
            // reads `side`, whereas `$sideArm` reads `sideArm`.
            const auto end = std::ranges::find_if(
                word, [](char letter) { return !isNameLetter(letter) && letter != '.'; });
            const std::string_view name(word.begin(), end);
            // The value is appended without another scan, so a "$" within it stays as it is.
            result += valueOf(name, step);
            word.remove_prefix(name.size());
            if (braced && !word.starts_with('}'))
                step.fail("a \"${\" is not closed");
            word.remove_prefix(braced ? 1 : 0);
        }
        return result += word;
    }

    const std::string& valueOf(std::string_view name, const Step& step) const {
        for (auto variable = variables.rbegin(); variable != variables.rend(); ++variable)
            if (variable->first == name)
                return variable->second;
        step.fail("there is no variable \"" + std::string(name) + '"');
    }

    const std::vector<Source>& library;
    const std::function<void(const Command&)>& run;
    // A list keeps its elements in place when an include adds one in the middle of walking
    // another.
    std::list<std::vector<Step>> scripts; ///< owns the tables and definitions
    std::map<std::string, const Step*> tables;
    std::map<std::string, const Step*> definitions;
    std::vector<Variable> variables; ///< the innermost last
    int nesting = 0;
};

} // namespace

void expandRig(const Source& rig, const std::vector<Source>& library,
               const std::function<void(const Command&)>& run) {
    // A fresh expander for each rig, so nothing carries over. Commands reach `run` during the
    // walk, so those before a failing step have already been carried out.
    Expander(library, run).expandFile(rig);
}

} // namespace bake
