#include "core/base/ApiUtil.h"

#include "core/base/InterfaceProgramas.h"
#include "core/base/VersionKelpo.h"
#include "platform/db/Connection.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSysInfo>

namespace kelpo::core {
namespace {

QString comSeparador(const QString& pasta) {
  return pasta.endsWith(u'/') ? pasta : pasta + u'/';
}

QString configuracao(db::Connection& conexao, const QString& coluna) {
  const db::ResultSet r = conexao.Query(u"select "_qs + coluna + u" from configuracoes"_qs);
  return r.rows.empty() ? QString() : r.rows.front()[0].toString();
}

}  // namespace

QString getApplicationVersion(const QString& fileName, bool onlyNumber) {
  const versionkelpo::TVersion v(fileName);
  return onlyNumber ? v.getVersaoOnlyNumber() : v.getVersaoAplicacao();
}

QString getApplicationInfo(const QString& tag, const QString& fileName) {
  const versionkelpo::TVersion v(fileName);
  if (v.maiorVersao == 0 && v.menorVersao == 0 && v.releaseVersao == 0 && v.buildVersao == 0) return {};
  if (tag == u"ApplicationName") return QCoreApplication::applicationName().trimmed();
  if (tag == u"FileVersion" || tag == u"ProductVersion") return v.getVersaoOnlyNumber();
  return {};
}

QString getApplicationName(const QString& fileName) {
  return getApplicationInfo(u"ApplicationName"_qs, fileName);
}

QString getDiretorioAplicacao() {
  return comSeparador(QCoreApplication::applicationDirPath());
}

QString getNomeComputador() {
  return QSysInfo::machineHostName();
}

QString getUsuarioComputador() {
  const QString user = qEnvironmentVariable("USER");
  return user.isEmpty() ? qEnvironmentVariable("LOGNAME") : user;
}

QString getTempDir() {
  return comSeparador(QDir::tempPath());
}

QString ToUTF8String(QIODevice* stream) {
  if (!stream) return {};
  if (!stream->isSequential()) stream->seek(0);
  return QString::fromUtf8(stream->readAll());
}

QString getModuleName() {
  const QString sigla = programasI ? programasI->getSiglaModuloAtual() : QString();
  static const std::pair<const char16_t*, const char16_t*> kNomes[] = {
      {u"FP", u"Folha"},    {u"BEN", u"Beneficio"},   {u"SMT", u"Medicina"}, {u"PTE", u"Ponto"},
      {u"GPE", u"Pessoas"}, {u"CS", u"CargoSalario"}, {u"SEL", u"Selecao"},  {u"TRE", u"Treinamento"},
  };
  for (const auto& [codigo, nome] : kNomes)
    if (sigla == QStringView(codigo)) return QString::fromUtf16(nome);
  return QStringLiteral("Torvik");
}

rtl::TDateTime getDataHoraServidor(db::Connection& conexao) {
  return conexao.ServerTime();
}

bool checarRegimeEmpresaPrivada(db::Connection& conexao) {
  const QString regime = configuracao(conexao, u"regimeEmpresa"_qs);
  return regime.isEmpty() || regime == u"E";
}

QString GetTipoAmbienteSped(db::Connection& conexao, int) {
  const QString ambiente = configuracao(conexao, u"esocial_ambiente"_qs).trimmed();
  if (ambiente == u"1") return QStringLiteral("3");
  if (ambiente == u"3") return QStringLiteral("1");
  return QStringLiteral("2");
}

QString formatarNomeArquivo(const QString& nomeArquivo) {
  QString s = nomeArquivo;
  s.remove(QRegularExpression(QStringLiteral(R"(["/\\:*?<>|])")));
  return s;
}

}  // namespace kelpo::core
