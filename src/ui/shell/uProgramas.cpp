#include "ui/shell/uProgramas.h"

#include "core/base/ApiUtil.h"
#include "core/base/Contexto.h"
#include "core/db/uConnection.h"
#include "core/schema/ManutencaoLog.h"
#include "platform/db/Connection.h"
#include "ui/access/AcessoModulos.h"
#include "ui/access/uAcessoBeneficio.h"
#include "ui/access/uAcessoCargoSalario.h"
#include "ui/access/uAcessoFolha.h"
#include "version.h"

#include <QCoreApplication>

namespace kelpo::ui::shell {

TProgramas::TProgramas(TVarianteProgramas variante) : fVariante(variante), fAnterior(core::programasI) {
  core::programasI = this;
}

TProgramas::~TProgramas() {
  if (core::programasI == this) core::programasI = fAnterior;
  for (const auto& [codigo, acesso] : fModulosAtivos)
    if (AcessoGeral == acesso.get()) AcessoGeral = nullptr;
}

QStringList TProgramas::getModulosAtivos() const {
  QStringList lista;
  for (const auto& [codigo, acesso] : fModulosAtivos) lista << codigo;
  return lista;
}

QString TProgramas::getNomeModulo(const QString& siglaModulo) const {
  for (const core::TModulo& m : core::MODULOS())
    if (m.codigo == siglaModulo) return m.nome;
  return {};
}

bool TProgramas::temModuloAtivo(const QString& siglaModulo) const {
  if (fVariante == TVarianteProgramas::Ulmec) return true;
  return fModulosAtivos.count(siglaModulo) > 0;
}

TAcesso* TProgramas::catalogo(const QString& codigo) const {
  const auto it = fModulosAtivos.find(codigo);
  return it == fModulosAtivos.end() ? nullptr : it->second.get();
}

void TProgramas::addModuloAtivo(const QString& codigo) {
  fModulosAtivos.try_emplace(codigo);
}

void TProgramas::carregarModulosAtivos() {
  for (const auto& [codigo, acesso] : fModulosAtivos)
    if (AcessoGeral == acesso.get()) AcessoGeral = nullptr;
  fModulosAtivos.clear();
  addModuloAtivo(core::MODULO_GERAL);
  const db::ResultSet r = core::getConnection().Query(QStringLiteral("select codigo, ativo from modulos"));
  for (const db::Row& linha : r.rows)
    if (linha[1].toString() == u"1") addModuloAtivo(linha[0].toString().trimmed());
}

void TProgramas::checarModulosAtivos() {
  carregarModulosAtivos();
  if (fVariante == TVarianteProgramas::Torvik) aplicarDiretrizes();
  setModuloAtual(fSiglaModuloAtual);
}

void TProgramas::aplicarDiretrizes() {
  const int idGrupo = fUsuarioT ? fUsuarioT->idGrupo() : -1;
  const int total = int(fModulosAtivos.size());
  int passo = 0;
  core::IInteracao* interacao = core::contextoAtual().interacao;
  const QString titulo = QStringLiteral("Aplicando diretriz de segurança");
  for (const core::TModulo& m : core::MODULOS()) {
    auto it = fModulosAtivos.find(m.codigo);
    if (it == fModulosAtivos.end()) continue;
    if (m.codigo == core::MODULO_GERAL)
      it->second = TAcesso::Create<TAcesso>(idGrupo);
    else
      it->second = criarCatalogoModulo(m.codigo, idGrupo);
    if (it->second) it->second->gravarTodasOperacoes(m.codigo);
    if (interacao) interacao->progresso(titulo, ++passo, total);
  }
}

void TProgramas::setModuloAtual(const QString& programa) {
  fSiglaModuloAtual = programa;
  if (fVariante == TVarianteProgramas::Ulmec) return;
  AcessoGeral = catalogo(programa);
  core::TContexto& contexto = core::contextoAtual();
  contexto.usuario = fUsuarioT;
  db::Connection* conexao = nullptr;
  try {
    conexao = &core::getConnection();
  } catch (const std::exception&) {
    return;  // before the first login there is no session to name
  }
  core::TInformacoesLog inf;
  inf.usuario = fUsuarioT ? fUsuarioT->login() : QStringLiteral("admin");
  inf.modulo = QCoreApplication::applicationName() + u'.' + core::getModuleName();
  inf.versao = QString::fromLatin1(version::kText);
  core::TManutencaoLog::atualizar(inf, *conexao);
}

int TProgramas::ModulosCheckSum() const {
  int soma = 0;
  for (int i = 0; i < 9; ++i)
    if (temModuloAtivo(core::MODULOS()[size_t(i)].codigo)) soma += 1 << i;
  return soma;
}

std::unique_ptr<TAcesso> criarCatalogoModulo(const QString& codigo, int idGrupo) {
  if (codigo == u"GPE") return TAcesso::Create<TAcessoPessoas>(idGrupo);
  if (codigo == u"FP") return TAcesso::Create<TAcessoFolha>(idGrupo);
  if (codigo == u"SMT") return TAcesso::Create<TAcessoMedicina>(idGrupo);
  if (codigo == u"PTE") return TAcesso::Create<TAcessoPonto>(idGrupo);
  if (codigo == u"SEL") return TAcesso::Create<TAcessoSelecao>(idGrupo);
  if (codigo == u"TRE") return TAcesso::Create<TAcessoTreinamento>(idGrupo);
  if (codigo == u"GR") return TAcesso::Create<TAcessoFRelatorio>(idGrupo);
  if (codigo == u"CS") return TAcesso::Create<TAcessoCargoSalario>(idGrupo);
  if (codigo == u"BEN") return TAcesso::Create<TAcessoBeneficio>(idGrupo);
  if (codigo == core::MODULO_GERAL) return TAcesso::Create<TAcesso>(idGrupo);
  return nullptr;
}

}  // namespace kelpo::ui::shell
