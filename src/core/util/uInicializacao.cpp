#include "core/util/uInicializacao.h"

#include "core/base/Constantes.h"
#include "core/base/Contexto.h"
#include "core/base/InterfaceProgramas.h"
#include "core/db/uCompetencia.h"
#include "core/util/uDepartamento.h"
#include "platform/db/Connection.h"
#include "platform/rtl/DateTime.h"

#include <QDate>

namespace kelpo::core {
namespace {

int tipoBanco = 2;
int sessionTimeout = 0;

TCompetenciaAtual hoje() {
  const QDate d = rtl::ToQDate(rtl::Date());
  return {d.month(), d.year(), true};
}

// The month of the current module's holder in the thread's context; today,
// open, in the general module or without a defined holder.
TCompetenciaAtual competenciaAtual(db::Connection& conexao) {
  const QString sigla = programasI ? programasI->getSiglaModuloAtual() : QString();
  if (sigla == MODULO_GERAL) return hoje();
  const TContexto& ctx = contextoAtual();
  TCompetencia* c = sigla == u"PTE" ? ctx.competenciaPonto : ctx.competenciaFolha;
  if (!c || !c->isDefined()) return hoje();
  std::optional<db::Savepoint> sp;
  if (conexao.InTransaction()) sp.emplace(conexao);
  const bool aberta = c->isCompetenciaAtual(&conexao);
  if (sp) sp->release();
  return {c->getMes(), c->getAno(), aberta};
}

// The first column of the first row; nullopt without a row. A failure is
// undone under a savepoint so that an open transaction stays usable.
std::optional<QString> lerValor(db::Connection& conexao, const QString& sql, const db::Params& params = {}) {
  std::optional<db::Savepoint> sp;
  if (conexao.InTransaction()) sp.emplace(conexao);
  const db::ResultSet r = conexao.Query(sql, params);
  if (sp) sp->release();
  if (r.rows.empty()) return std::nullopt;
  return r.rows.front()[0].toString();
}

}  // namespace

QString mascaraDeEdicao(const QString& mascaraGravada) {
  return QString(mascaraGravada).replace(u'.', QStringLiteral("\\.")) + QStringLiteral(";0; ");
}

void carregarMascaraDepartamento(db::Connection& conexao) {
  try {
    const TCompetenciaAtual c = competenciaAtual(conexao);
    std::optional<QString> mascara;
    if (!c.aberta)
      mascara = lerValor(conexao,
                         QStringLiteral("select mascaraDepartamento from hist_configuracoes "
                                        "where mes = :mes and ano = :ano"),
                         {{u"mes"_qs, c.mes}, {u"ano"_qs, c.ano}});
    if (!mascara)
      mascara = lerValor(conexao, QStringLiteral("select mascaraDepartamento from configuracoes"));
    MASK_DEPARTAMENTO = mascara ? mascaraDeEdicao(*mascara) : MASCARA_PADRAO;
  } catch (const std::exception&) {
    MASK_DEPARTAMENTO = MASCARA_PADRAO;
  }
  carregarDivisoes();
}

void carregarMascaraCentroCusto(db::Connection& conexao) {
  try {
    const auto mascara =
        lerValor(conexao, QStringLiteral("select mascaraCentroCusto from fp_parametros_gerais"));
    MASK_CENTROCUSTO = mascara ? mascaraDeEdicao(*mascara) : MASCARA_PADRAO;
  } catch (const std::exception&) {
    MASK_CENTROCUSTO = MASCARA_PADRAO;
  }
}

void checarTipoBanco(db::Connection& conexao) {
  const db::ResultSet r = conexao.Query(QStringLiteral("select * from configuracoes"));
  const QString schema = conexao.Query(QStringLiteral("select current_schema()")).rows.front()[0].toString();
  auto coluna = [&](QStringView nome) -> int {
    for (size_t i = 0; i < r.columns.size(); ++i)
      if (r.columns[i].name.compare(nome, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
  };
  const int producao = coluna(u"SchemaProducao");
  const int timeout = coluna(u"sessionTimeout");
  const db::Row* linha = r.rows.empty() ? nullptr : &r.rows.front();
  const QString valor =
      (linha && producao >= 0) ? (*linha)[size_t(producao)].toString().trimmed() : QString();
  if (valor.isEmpty())
    tipoBanco = 2;
  else
    tipoBanco = valor.toUpper() == schema.toUpper() ? 1 : 0;
  sessionTimeout = (linha && timeout >= 0) ? int((*linha)[size_t(timeout)].toInt64()) : 0;
}

int getTipoBancoSchema() {
  return tipoBanco;
}

QString getDescTipoBanco() {
  switch (tipoBanco) {
    case 0:
      return QStringLiteral("Teste");
    case 1:
      return QStringLiteral("Produção");
    default:
      return QStringLiteral("Indefinido");
  }
}

int getSessionTimeout() {
  return sessionTimeout;
}

}  // namespace kelpo::core
