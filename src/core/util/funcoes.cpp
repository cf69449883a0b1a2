#include "core/util/funcoes.h"

#include "core/base/Constantes.h"
#include "core/dictionary/SqlLiteral.h"
#include "core/util/Util.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/rtl/EditMask.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FloatFormat.h"
#include "platform/rtl/FormatSettings.h"

#include <QFile>
#include <cmath>

namespace kelpo::core {

void CompletarComZeros(db::Field& field) {
  const db::DataSetState state = field.dataSet().State();
  if (state != db::dsEdit && state != db::dsInsert) return;
  bool ok = false;
  const qlonglong n = field.AsString().trimmed().toLongLong(&ok);
  if (!ok || n <= 0) return;
  field.SetAsString(QStringLiteral("%1").arg(n, field.Size(), 10, QLatin1Char('0')));
}

QString PreencherComZeros(QStringView texto, int tamanho) {
  const qsizetype falta = tamanho - texto.trimmed().size();
  return QString(std::max<qsizetype>(falta, 0), u'0') + texto.toString();
}

QString RetornaMascaraFormatada(QStringView mascara, QStringView codigo) {
  QString s = rtl::FormatMaskText(mascara, codigo.trimmed());
  const qsizetype corte = s.indexOf(QStringLiteral(". "));
  if (corte >= 0) s.truncate(corte);
  return s;
}

QString RetornaHierarquiaFormatada(QStringView codigo) {
  return RetornaMascaraFormatada(u"00\\.999\\.999;0; ", codigo);
}

QString RetornaDepartamentoFormatado(QStringView codigo) {
  return RetornaMascaraFormatada(MASK_DEPARTAMENTO, codigo);
}

QString RetornaHistDepartamentoFormatado(db::Connection& conexao, QStringView codigo, int mes, int ano) {
  const db::ResultSet r = conexao.Query(
      QStringLiteral("select mascaradepartamento from hist_configuracoes where ano = :ano and mes = :mes"),
      {{u"ano"_qs, ano}, {u"mes"_qs, mes}});
  if (r.rows.empty()) return RetornaDepartamentoFormatado(codigo);
  const QString mascara = r.rows.front()[0].toString().replace(u'.', QStringLiteral("\\.")) + u";0; "_qs;
  return RetornaMascaraFormatada(mascara, codigo);
}

rtl::Currency RoundValue(rtl::Currency valor, int decimais) {
  const int d = std::abs(decimais);
  if (d > 4) throw rtl::EMathError(QStringLiteral("Divisão por zero"));
  return valor.rounded(d, rtl::Currency::Rounding::HalfAwayFromZero);
}

int Sgn(double valor) {
  return valor > 0 ? 1 : valor < 0 ? -1 : 0;
}

int RoundUp(double valor) {
  double inteiro = 0;
  const double fracao = std::modf(valor, &inteiro);
  return int(inteiro) + Sgn(fracao);
}

QString formatMoeda(rtl::Currency valor) {
  return rtl::FormatSettings().CurrencyString + u' ' + rtl::FormatCurr(u"###,###,##0.00", valor);
}

QString editaNomeArquivo(QStringView texto) {
  QString s = texto.toString();
  for (QChar& c : s)
    if (QStringView(u"/\\|*<>?:\"").contains(c)) c = u' ';
  return s;
}

QStringList getNomesSeparados(QStringView nome) {
  const QStringView t = nome.trimmed();
  QStringList partes;
  qsizetype start = 0;
  for (qsizetype i = t.indexOf(u' '); i >= 0; i = t.indexOf(u' ', start)) {
    partes << t.mid(start, i - start).toString();
    start = i + 1;
  }
  if (start < t.size()) partes << t.mid(start).toString();
  return partes;
}

QString getPrimeiroNome(QStringView nome) {
  const QStringList partes = getNomesSeparados(nome);
  return partes.isEmpty() ? QString() : partes.front();
}

QString ListToQuotedList(QStringView aList, QChar aDelimiter) {
  auto quote = [](QStringView s) { return sqlLiteral(s.toString()); };
  const QList<QStringView> partes = aList.split(aDelimiter, Qt::SkipEmptyParts);
  if (partes.isEmpty()) return quote(aList);
  QStringList out;
  for (QStringView p : partes) out << quote(p);
  return out.join(u',');
}

bool IsJpeg(const QString& nomeArquivo) {
  QFile f(nomeArquivo);
  if (!f.exists() || !f.open(QIODevice::ReadOnly)) return false;
  return IsJpeg(f);
}

bool IsJpeg(QIODevice& stream) {
  if (!stream.isSequential()) stream.seek(0);
  const QByteArray head = stream.read(12);
  const qsizetype at = head.indexOf(QByteArray("\xFF\xD8\xFF\xE0", 4));
  if (at < 0) return false;
  return head.mid(at + 6, 5) == QByteArray("JFIF\0", 5);
}

}  // namespace kelpo::core
