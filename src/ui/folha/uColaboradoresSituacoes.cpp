#include "ui/folha/uColaboradoresSituacoes.h"

#include "core/base/Contexto.h"
#include "core/base/InterfaceProgramas.h"
#include "core/db/FragmentoSql.h"
#include "core/db/uCompetencia.h"
#include "core/db/uConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

#include <algorithm>

namespace kelpo::ui::folha {
namespace {

struct Janela {
  rtl::TDateTime inicio, fim;
};

Janela janelaLarga() {
  return {rtl::EncodeDate(1900, 1, 1), rtl::EncodeDate(2500, 12, 31)};
}

Janela janelaDoMes(int mes, int ano, int dia) {
  const int ultimoDia = QDate(ano, mes, 1).daysInMonth();
  return {rtl::EncodeDate(ano, mes, std::clamp(dia < 1 ? 1 : dia, 1, ultimoDia)),
          rtl::EncodeDate(ano, mes, ultimoDia)};
}

// The current module's competence: time keeping in its own module, payroll
// everywhere else.
const core::TCompetencia* competenciaDoModulo() {
  const core::TContexto& ctx = core::contextoAtual();
  const bool ponto = core::programasI && core::programasI->getSiglaModuloAtual() == QLatin1String("PTE");
  const core::TCompetencia* c = ponto ? ctx.competenciaPonto : ctx.competenciaFolha;
  return c && c->isDefined() ? c : nullptr;
}

// "('a','b')" back to its values, so that they are bound, not spliced.
QStringList valoresDaClausula(const QString& clausula) {
  QString t = clausula.trimmed();
  if (t.startsWith(QLatin1Char('('))) t.remove(0, 1);
  if (t.endsWith(QLatin1Char(')'))) t.chop(1);
  QStringList valores;
  for (QString v : t.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    v = v.trimmed();
    if (v.size() >= 2 && v.startsWith(QLatin1Char('\'')) && v.endsWith(QLatin1Char('\'')))
      v = v.mid(1, v.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    valores << v;
  }
  return valores;
}

int situacaoDaCaracteristica(const QString& c) {
  if (c == QLatin1String("G")) return SITUACAO_COLABORADOR_FERIAS;
  if (c == QLatin1String("A")) return SITUACAO_COLABORADOR_AFASTADO;
  if (c == QLatin1String("R") || c == QLatin1String("T")) return SITUACAO_COLABORADOR_INATIVO;
  return SITUACAO_COLABORADOR_ATIVO;
}

}  // namespace

TFuncionariosSituacoes::TFuncionariosSituacoes(int mes, int ano, int dia, db::DataSet* tmpSituacoes,
                                               int idpessoa)
    : idpessoa_(idpessoa) {
  if (mes < 1 || mes > 12) {
    const core::TCompetencia* c = competenciaDoModulo();
    mes = c ? c->getMes() : 0;
    ano = c ? c->getAno() : 0;
  }
  const Janela j = mes >= 1 && mes <= 12 ? janelaDoMes(mes, ano, dia) : janelaLarga();
  carregar(j.inicio, j.fim, tmpSituacoes);
}

void TFuncionariosSituacoes::refresh(int idpessoa) {
  idpessoa_ = idpessoa;
  refresh();
}

void TFuncionariosSituacoes::refresh() {
  const core::TCompetencia* c = competenciaDoModulo();
  const Janela j =
      c && c->getMes() >= 1 && c->getMes() <= 12 ? janelaDoMes(c->getMes(), c->getAno(), 1) : janelaLarga();
  carregar(j.inicio, j.fim, nullptr);
}

void TFuncionariosSituacoes::carregar(rtl::TDateTime inicio, rtl::TDateTime fim, db::DataSet* tmpSituacoes) {
  QString sql = QStringLiteral(
      "select pm.codMovimentacao, tm.codSituacao, pm.idPessoa, tm.caracteristica from pessoas_movimentacoes "
      "pm"
      " left join tabela_movimentacoes tm on tm.codigo=pm.codMovimentacao"
      " where ( ( pm.datainicial >=:p01 and pm.datafinal <=:p02 ) or ( pm.datainicial <=:p03 and "
      "pm.datafinal is null )"
      " or ( pm.datainicial <=:p04 and pm.datafinal >=:p05 ) )");
  db::Params params{{"p01", inicio}, {"p02", fim}, {"p03", fim}, {"p04", fim}, {"p05", inicio}};
  if (idpessoa_ > 0) {
    sql += QStringLiteral(" and idpessoa = :idpessoa");
    params.set(QStringLiteral("idpessoa"), idpessoa_);
  }
  if (tmpSituacoes && tmpSituacoes->Active()) {
    const rtl::Variant clausulaFerias = tmpSituacoes->Lookup(
        QStringLiteral("codigo"), rtl::Variant(QStringLiteral("FERIAS")), QStringLiteral("clausulaIn"));
    const QStringList listaFerias = valoresDaClausula(clausulaFerias.toString());
    QStringList partes;
    db::DataSet& ds = *tmpSituacoes;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      if (!ds.FieldByName(QStringLiteral("selecionado")).AsBoolean()) continue;
      const QString codigo = ds.FieldByName(QStringLiteral("codigo")).AsString();
      const QStringList valores = valoresDaClausula(ds.FieldByName(QStringLiteral("clausulaIn")).AsString());
      core::TFragmentoSql parte;
      if (codigo == QLatin1String("FERIAS")) {
        parte = core::condicaoEmLista(QStringLiteral("tm.codigo"), core::icIn, valores);
      } else if (codigo == QLatin1String("ATIVO")) {
        const core::TFragmentoSql ativo =
            core::condicaoEmLista(QStringLiteral("tm.codSituacao"), core::icIn, valores);
        const core::TFragmentoSql semFerias =
            core::condicaoEmLista(QStringLiteral("tm.codigo"), core::icNotIn, listaFerias);
        parte.texto = QStringLiteral("( ") + ativo.texto + QStringLiteral(" and ") + semFerias.texto +
                      QStringLiteral(" )");
        core::juntarValores(parte.valores, ativo.valores);
        core::juntarValores(parte.valores, semFerias.valores);
      } else {
        parte = core::condicaoEmLista(QStringLiteral("tm.codSituacao"), core::icIn, valores);
      }
      partes << QStringLiteral("( ") + parte.texto + QStringLiteral(" )");
      core::juntarValores(params, parte.valores);
    }
    if (!partes.isEmpty())
      sql += QStringLiteral(" and (") + partes.join(QStringLiteral(" or ")) + QLatin1Char(')');
  }
  sql += QStringLiteral(" order by pm.idPessoa, pm.datainicial desc");

  fSituacoesColaboradores.clear();
  const db::ResultSet r = core::getConnection().Query(sql, params);
  QString ultimaCaracteristica;
  for (const db::Row& l : r.rows) {
    const int id = int(l[2].toInt64());
    if (fSituacoesColaboradores.empty() || fSituacoesColaboradores.back().idPessoa != id) {
      if (!fSituacoesColaboradores.empty())
        fSituacoesColaboradores.back().situacao[size_t(situacaoDaCaracteristica(ultimaCaracteristica))] =
            true;
      fSituacoesColaboradores.push_back({id, {}, {}, {}});
    }
    fSituacoesColaboradores.back().situacoes << l[1].toString();
    fSituacoesColaboradores.back().movimentacoes << l[0].toString();
    ultimaCaracteristica = l[3].toString();
  }
  // The person's last row is the movement that started first.
  if (!fSituacoesColaboradores.empty())
    fSituacoesColaboradores.back().situacao[size_t(situacaoDaCaracteristica(ultimaCaracteristica))] = true;
}

int TFuncionariosSituacoes::getPosSituacoesMovimentacoes(int idPessoa) const {
  const auto& v = fSituacoesColaboradores;
  auto it = std::lower_bound(v.begin(), v.end(), idPessoa,
                             [](const TColaboradorSituacoes& s, int id) { return s.idPessoa < id; });
  if (it == v.end() || it->idPessoa != idPessoa) return -1;
  return int(it - v.begin());
}

}  // namespace kelpo::ui::folha
