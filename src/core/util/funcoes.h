// Code masks, money rounding and formatting, name and file-name helpers.
#pragma once

#include "platform/rtl/Currency.h"

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace kelpo::db {
class Connection;
class Field;
}  // namespace kelpo::db

namespace kelpo::core {

// A whole number above 0 in a field being edited or inserted is rewritten
// left-padded with zeros to the field's size.
void CompletarComZeros(db::Field& field);
// Zeros in front of `texto` up to `tamanho` characters (counted trimmed).
QString PreencherComZeros(QStringView texto, int tamanho);

// The trimmed code through the edit mask, cut where an unused level starts.
QString RetornaMascaraFormatada(QStringView mascara, QStringView codigo);
QString RetornaHierarquiaFormatada(QStringView codigo);    // "00\.999\.999;0; "
QString RetornaDepartamentoFormatado(QStringView codigo);  // MASK_DEPARTAMENTO
// With the department mask of hist_configuracoes for that month, or the
// current mask when the month has no snapshot.
QString RetornaHistDepartamentoFormatado(db::Connection& conexao, QStringView codigo, int mes, int ano);

// Half away from zero at |decimals| places (0..4); EMathError beyond 4.
rtl::Currency RoundValue(rtl::Currency valor, int decimais);
int RoundUp(double valor);  // away from zero for any fraction
int Sgn(double valor);
QString formatMoeda(rtl::Currency valor);  // "R$ 1.234,50"

QString editaNomeArquivo(QStringView texto);  // / \ | * < > ? : " become blanks
// Split at every single blank; a final empty piece is dropped.
QStringList getNomesSeparados(QStringView nome);
QString getPrimeiroNome(QStringView nome);
// "a;b" -> "'a','b'" as quoted literals (sqlLiteral), for text that is no
// statement with values; a statement binds a list (getInWhere).
QString ListToQuotedList(QStringView aList, QChar aDelimiter);

// A JFIF image: the start-of-image and APP0 markers, then "JFIF\0".
bool IsJpeg(const QString& nomeArquivo);
bool IsJpeg(QIODevice& stream);

}  // namespace kelpo::core
