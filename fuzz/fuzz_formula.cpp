// libFuzzer target: scans, parses and (when accepted) evaluates arbitrary
// formula texts, in validation mode and normally. Every refusal must be an
// exception of the program; anything else (a crash, a hang, a sanitizer
// report) is a fault. Inputs are read as Latin-1 bytes, or, after a leading
// zero byte, as UTF-16 code units, so characters above 255 are reached too.
#include "formula/language/AnalysisError.h"
#include "formula/language/Evaluate.h"
#include "formula/language/Lexico.h"
#include "formula/language/Semantico.h"
#include "formula/language/Sintatico.h"
#include "platform/rtl/Exception.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

using namespace kelpo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QString text;
  if (size > 0 && data[0] == 0) {
    std::u16string units((size - 1) / 2, u'\0');
    std::memcpy(units.data(), data + 1, units.size() * 2);
    text = QString::fromStdU16String(units);
  } else {
    text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
  }
  text += u'\r';

  formula::TLexico lexer(text);
  try {
    while (lexer.nextToken()) {
    }
  } catch (const formula::ELexicalError&) {
  }
  for (bool validation : {true, false}) {
    try {
      formula::TEvaluate evaluator(lexer, formula::ftUndefined);
      formula::TSemantico semantic(evaluator);
      formula::TSintatico().parse(lexer, semantic);
      evaluator.setDebug(validation);
      evaluator.evaluate();
      evaluator.evaluate();
    } catch (const rtl::Exception&) {
    }
  }
  // The compiled form and the walk give the same value or the same error.
  auto outcome = [&](bool compiled) -> std::string {
    try {
      formula::TEvaluate evaluator(lexer, formula::ftUndefined);
      formula::TSemantico semantic(evaluator);
      formula::TSintatico().parse(lexer, semantic);
      evaluator.setCompiledForm(compiled);
      std::string out;
      for (int run = 0; run < 2; ++run) {
        const rtl::Variant v = evaluator.evaluate();
        out += std::to_string(int(v.type())) + ':' + v.toString().toStdString() + ';';
      }
      return out;
    } catch (const formula::EAnalysisError& e) {
      return "error " + e.getMessage().toStdString() + " at " + std::to_string(e.getPosition());
    } catch (const rtl::Exception& e) {
      return std::string("error ") + e.what();
    }
  };
  if (outcome(true) != outcome(false)) __builtin_trap();
  return 0;
}
