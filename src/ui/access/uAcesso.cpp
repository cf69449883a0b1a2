#include "ui/access/uAcesso.h"

#include <QSet>
#include <optional>
#include "core/base/CodigosSistema.h"
#include "core/base/InterfaceProgramas.h"
#include "core/db/uConnection.h"
#include "core/util/uRegimeEmpresa.h"
#include "platform/db/Connection.h"

namespace kelpo::ui {

namespace {
db::Connection& conexao() {
  return core::getConnection();
}
}  // namespace

QString codigoModuloAtual(const QString& codModulo) {
  if (!codModulo.isEmpty()) return codModulo;
  return core::programasI ? core::programasI->getSiglaModuloAtual() : QString();
}

std::vector<TDireitoGravado> TControleAcessoBanco::DataSetAcesso(const QString& chave) {
  const db::ResultSet r = conexao().Query(
      QStringLiteral(
          "select operacao, acesso from grupos_acessos where idGrupo = :grupo and rotina = :rotina "
          "order by id"),
      {{QStringLiteral("grupo"), FIdGrupo}, {QStringLiteral("rotina"), chave}});
  std::vector<TDireitoGravado> direitos;
  for (const db::Row& row : r.rows)
    direitos.push_back({row[0].toString(), row[1].toString() == QLatin1String("1")});
  return direitos;
}

bool TControleAcessoBanco::TemAcesso(const QString& chave, const QString& operacao) {
  // Only the built-in administrator holds every right; no other id below 1 does.
  if (FIdGrupo == -1) return true;
  const db::ResultSet r = conexao().Query(
      QStringLiteral("select 1 from grupos_acessos where idGrupo = :grupo and rotina = :rotina "
                     "and operacao = :operacao and acesso = '1' limit 1"),
      {{QStringLiteral("grupo"), FIdGrupo},
       {QStringLiteral("rotina"), chave},
       {QStringLiteral("operacao"), operacao}});
  return !r.rows.empty();
}

QString TControleAcessoBanco::GetAcessoDefault() {
  db::Connection& c = conexao();
  const db::ResultSet coluna = c.Query(QStringLiteral(
      "select 1 from information_schema.columns where table_schema = any(current_schemas(false)) "
      "and table_name = 'grupos_usuario' and column_name = 'acessodefault'"));
  if (coluna.rows.empty()) return QStringLiteral("1");
  const db::ResultSet r = c.Query(QStringLiteral("select acessodefault from grupos_usuario where id = :id"),
                                  {{QStringLiteral("id"), FIdGrupo}});
  if (r.rows.empty() || r.rows[0][0].isNull()) return QStringLiteral("1");
  return r.rows[0][0].toString();
}

void TControleAcessoBanco::GravarAcesso(const QString& codModulo, const TArrayPontoAcesso& pontos) {
  if (FIdGrupo <= 0) return;
  db::Connection& c = conexao();
  const db::ResultSet r = c.Query(
      QStringLiteral(
          "select rotina, operacao from grupos_acessos where idGrupo = :grupo and codModulo = :modulo"),
      {{QStringLiteral("grupo"), FIdGrupo}, {QStringLiteral("modulo"), codModulo}});
  QSet<QString> existentes;
  const auto chave = [](const QString& rotina, const QString& operacao) {
    return rotina + QChar(0) + operacao;
  };
  for (const db::Row& row : r.rows) existentes.insert(chave(row[0].toString(), row[1].toString()));
  for (const auto& ponto : pontos)
    for (const auto& op : ponto->getOperacoes()) {
      const QString k = chave(ponto->getNome(), op->getNome());
      if (existentes.contains(k)) continue;
      c.Execute(QStringLiteral("insert into grupos_acessos (idGrupo, rotina, acesso, operacao, codModulo) "
                               "values (:grupo, :rotina, :acesso, :operacao, :modulo)"),
                {{QStringLiteral("grupo"), FIdGrupo},
                 {QStringLiteral("rotina"), ponto->getNome()},
                 {QStringLiteral("acesso"), GetAcessoDefault()},
                 {QStringLiteral("operacao"), op->getNome()},
                 {QStringLiteral("modulo"), codModulo}});
      existentes.insert(k);
    }
}

void TControleAcessoBanco::DefinirAcessoMaster() {
  conexao().Execute(QStringLiteral("update grupos_acessos set acesso = '1' where idGrupo = :grupo"),
                    {{QStringLiteral("grupo"), FIdGrupo}});
}

TAcesso::TAcesso(int idGrupo)
    : FIdGrupo(idGrupo), FCtrlAcessoBanco(std::make_unique<TControleAcessoBanco>(idGrupo)) {
  TListaOperacoes::GetInstance();
}

TAcesso::~TAcesso() = default;

void TAcesso::addDefault(TPontoAcesso& ponto) {
  for (size_t i = 0; i < operacaoDefault.size(); ++i)
    ponto.AddOperacao(operacaoDefault[i], descOperacaoDefault[i]);
}

TPontoAcesso* TAcesso::addPontoAcesso(std::unique_ptr<TPontoAcesso> ponto) {
  for (const auto& op : ponto->getOperacoes())
    TListaOperacoes::GetInstance().AddOperacao(core::TItem(op->getNome(), op->getDescricao()));
  FPontosAcessos.push_back(std::move(ponto));
  return FPontosAcessos.back().get();
}

void TAcesso::addPontos(std::span<const TLinhaCatalogo> linhas) {
  std::optional<bool> publica;
  const auto isPublica = [&] {
    if (!publica) publica = core::getRegimeEmpresa(conexao())->isPublica();
    return *publica;
  };
  for (const TLinhaCatalogo& l : linhas) {
    if (l.soPublica && !isPublica()) continue;
    const char* descricao = l.descricaoPublica && isPublica() ? l.descricaoPublica : l.descricao;
    auto p =
        std::make_unique<TPontoAcesso>(QString::fromUtf8(l.chave), QString(), QString::fromUtf8(descricao));
    if (l.operacoes.size() == 0) addDefault(*p);
    for (const TOperacaoLinha& op : l.operacoes) {
      if (op.codigo)
        p->AddOperacao(QString::fromUtf8(op.codigo), QString::fromUtf8(op.descricao));
      else
        addDefault(*p);
    }
    addPontoAcesso(std::move(p));
  }
}

bool TAcesso::temAcesso(const QString& nomePontoAcesso, const QString& operacao) {
  if (nomePontoAcesso.isEmpty()) return false;
  return FCtrlAcessoBanco->TemAcesso(nomePontoAcesso, operacao);
}

TOperacoesAcesso TAcesso::temAcesso(const QString& nomePontoAcesso) {
  const bool admin = FIdGrupo == -1;
  TOperacoesAcesso o{admin, admin, admin, admin, admin};
  if (admin) return o;
  for (const TDireitoGravado& d : FCtrlAcessoBanco->DataSetAcesso(nomePontoAcesso)) {
    if (d.operacao == u"ACE") {
      if (!o.ACESSO) o.ACESSO = d.acesso;  // one granted row is enough
    } else if (d.operacao == u"INC") {
      o.INCLUSAO = d.acesso;  // the last row read wins
    } else if (d.operacao == u"CON") {
      o.CONSULTA = d.acesso;
    } else if (d.operacao == u"ALT") {
      o.ALTERACAO = d.acesso;
    } else if (d.operacao == u"EXC") {
      o.EXCLUSAO = d.acesso;
    }
  }
  return o;
}

void TAcesso::setIdGrupo(int idGrupo) {
  FIdGrupo = idGrupo;
  FCtrlAcessoBanco->SetIdGrupo(idGrupo);
  gravarTodasOperacoes(core::MODULO_GERAL);
}

void TAcesso::gravarTodasOperacoes(const QString& codModulo) {
  FCtrlAcessoBanco->GravarAcesso(codigoModuloAtual(codModulo), FPontosAcessos);
}

TPontoAcesso* TAcesso::getPontoAcesso(const QString& nomePontoAcesso) {
  for (const auto& p : FPontosAcessos)
    if (p->getNome() == nomePontoAcesso) return p.get();
  return nullptr;
}

void TAcesso::LoadCustomReports(const QString& codModulo) {
  const QString codigo = codigoModuloAtual(codModulo).trimmed();
  if (codigo.isEmpty()) return;
  // Module codes are stored as written ("Torvik"): both sides are compared
  // upper-cased, and an empty file name counts as none.
  const db::ResultSet r = conexao().Query(
      QStringLiteral(
          "select a.rotina, r.nome from grupos_acessos a "
          "left join relatorios r on trim(r.id::text) = a.rotina "
          "where r.tipo = :pTipo and r.sistema = :pSistema and coalesce(trim(r.nomeArquivo), '') = '' "
          "and upper(a.codModulo) = upper(:pCodModulo)"),
      {{QStringLiteral("pTipo"), QStringLiteral("1")},
       {QStringLiteral("pSistema"), QStringLiteral("0")},
       {QStringLiteral("pCodModulo"), codigo}});
  for (const db::Row& row : r.rows) {
    const QString chave = row[0].toString().trimmed();
    if (getPontoAcesso(chave)) continue;
    auto p = std::make_unique<TPontoAcesso>(
        chave, QString(), QStringLiteral("Relatório customizado - ") + row[1].toString().trimmed());
    p->AddOperacao(QStringLiteral("ACE"), QStringLiteral("Acesso"));
    FPontosAcessos.push_back(std::move(p));  // not registered among the operations
  }
}

const std::map<QString, core::TItem>& TAcesso::GetOperacoes() {
  return TListaOperacoes::GetInstance().GetOperacoes();
}

}  // namespace kelpo::ui
