#include "core/base/uControleVersao.h"

#include <tuple>

namespace kelpo::core {

TRecVersao getVersao(QStringView versaoFormatada) {
  TRecVersao r;
  int* campos[] = {&r.versao, &r.release, &r.patch, &r.build};
  const QString texto = (versaoFormatada.isEmpty() ? u"0.0.0."_qs : versaoFormatada.toString() + u'.');
  QString digitos;
  size_t proximo = 0;
  for (QChar c : texto) {
    if (c >= u'0' && c <= u'9') {
      digitos += c;
    } else if (c == u'.') {
      bool ok = false;
      const int n = digitos.toInt(&ok);
      if (proximo < 4) *campos[proximo] = ok ? n : 0;
      ++proximo;
      digitos.clear();
    }
  }
  return r;
}

QString getVersionOnlyNumber(QStringView versao) {
  auto porTipo = [&](QStringView palavra, int base) -> QString {
    const qsizetype at = versao.indexOf(palavra);
    const int n = versao.mid(at + palavra.size(), 4).trimmed().toInt();
    // the text before the blank that precedes the word
    const QStringView antes = versao.left(std::max<qsizetype>(at - 1, 0));
    return antes.toString() + u'.' + QString::number(n + base);
  };
  if (versao.contains(u"Build")) return porTipo(u"Build", 1000);
  if (versao.contains(u"Beta")) return porTipo(u"Beta", 2000);
  return versao.toString().replace(u" RC "_qs, u"."_qs);
}

bool versaoMenorQue(const TRecVersao& a, const TRecVersao& b) {
  return std::tie(a.versao, a.release, a.patch, a.build) < std::tie(b.versao, b.release, b.patch, b.build);
}

bool versaoMenorQue(const TRecVersao& a, int versao, int release, int patch, int build) {
  return versaoMenorQue(a, TRecVersao{versao, release, patch, build});
}

bool versaoIgualA(const TRecVersao& a, int versao, int release, int patch, int build) {
  return a.versao == versao && a.release == release && a.patch == patch && a.build == build;
}

QString sufixoBuild(int build, bool rcAcimaDe3000) {
  if (build <= 0) return {};
  if (build < 1000) return u" RC "_qs + QString::number(build);
  if (build < 2000) return u" Build "_qs + QString::number(build - 1000);
  if (build < 3000) return u" Beta "_qs + QString::number(build - 2000);
  return rcAcimaDe3000 ? u" RC "_qs + QString::number(build) : QString();
}

}  // namespace kelpo::core
