// Text, number and Brazilian identifier functions shared by forms,
// validators, statutory file writers and reports. Conversions between text
// and numbers use the program's format settings (decimal comma).
#pragma once

#include "core/dictionary/Campo.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Variant.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>

namespace kelpo::core {

// Check digits of the person (CPF) and company (CNPJ) numbers. The trimmed
// number must have exactly 11 (14) characters; formatted numbers, the
// all-zero number and numbers holding a non-digit are invalid.
bool validarCPF(QStringView cpf);
bool validarCNPJ(QStringView cnpj);
// No check is made: an establishment's registration may be a CAEPF.
bool validarCAEPF(QStringView caepf);

QString UpperCaseAcentos(QStringView expressao);
QString RetiraAcentos(QStringView expressao);
// Removes the 32 symbol characters, or puts `caracterSubstitui` in their place.
QString RetiraSimbolos(QStringView expressao, QStringView caracterSubstitui = {});
QString RetornaNumeros(QStringView expressao);
// A statutory file field: no symbols, no accents, runs of blanks collapsed.
QString strPadraoSefip(QStringView str);
QString PrimeiraLetraMaiscula(QStringView str);

QString StrZero(int64_t nValor, int nQuant);
QString PadR(QStringView arg1, int arg2, QStringView arg3);
QString PadL(QStringView arg1, int arg2, QStringView arg3);
QString Replicate(QStringView arg1, int arg2);
QString StringInsert(QStringView texto, QStringView valor, int posicao);
// Every occurrence of arg2 replaced by arg3; an empty arg3 puts as many blanks.
QString StrTran(QStringView arg1, QStringView arg2, QStringView arg3);

// Inline conditional.
template <typename T>
T se(bool condicao, const T& valor1, const T& valor2) {
  return condicao ? valor1 : valor2;
}
inline QString se(bool condicao, const char* valor1, const char* valor2) {
  return QString::fromUtf8(condicao ? valor1 : valor2);
}

bool Contido(QStringView sub, QStringView str);  // an empty `sub` never occurs
bool Contido(QStringView sub, const QStringList& arrayStr);
int CharCount(QStringView str, QChar chr);

// Splits at the one-character separator; empty pieces between separators
// count, a last empty piece does not. Returns whether the list holds items.
bool stringToList(QStringView texto, rtl::TStringList& lista, QChar separador);
// With `quoted`, each item as a quoted literal (sqlLiteral): for text that
// is no statement with values; a statement binds a list (getInWhere).
QString listToString(const rtl::TStringList& lista, QChar separador, bool quoted);

// `percentual` per cent of `valor`, the amount cut (not rounded) to cents first.
rtl::Currency porcentagem(rtl::Currency percentual, rtl::Currency valor);
// "1023 Bytes", "1,50 KB", "2,00 MB".
QString formatoComTamanhoArquivo(int64_t tamanho);
// A value as text by the dictionary's column type.
QString ofString(const rtl::Variant& valor, TTipo tipo);

// FPAS codes of rural activity, "604,744" or "'604','744'".
QString getCodigosAtividadeRural(bool quoted);
bool isFPASAtividadeRural(QStringView codigo);

// Whether a web request for the address answers with status 200 or 302
// (fetched afresh, certificate errors failing the check); any failure gives
// false. `timeoutMs` bounds the whole request.
bool urlExists(const QString& endereco, int timeoutMs = 10'000);

}  // namespace kelpo::core
