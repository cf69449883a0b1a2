#include "core/util/uCompetenciaModulo.h"

#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/db/uConnection.h"
#include "platform/db/Connection.h"
#include "platform/rtl/DateTime.h"

#include <QDate>

namespace kelpo::core {

void avisarCompetencia(int mensagem, TDestinoAviso destino) {
  if (const auto aviso = ganchos().obter<TAvisoCompetencia>(); aviso && aviso->enviar)
    aviso->enviar(mensagem, destino);
}

db::Connection& conexaoCompetencia(db::Connection* conexao) {
  return conexao ? *conexao : getConnection();
}

bool carregarCompetencia(TCompetencia& c, int id) {
  const db::ResultSet r = getConnection().Query(
      QStringLiteral("select id, ano, mes from competencias where id = :id"), {{QStringLiteral("id"), id}});
  if (r.rows.empty()) {
    c.setId(0);
    c.setMesAno(0, 0);
    return false;
  }
  c.setId(int(r.rows[0][0].toInt64()));
  c.setMesAno(uint8_t(int(r.rows[0][2].toInt64())), uint16_t(int(r.rows[0][1].toInt64())));
  return true;
}

namespace {

std::optional<TCompetenciaEscolhida> primeiraAberta(db::Connection& conexao, const TEscolhaCompetencia& e,
                                                    bool comLembrada) {
  QString sql = QStringLiteral(
                    "select c.id, c.ano, c.mes from %1 p left join competencias c on c.id = p.idCompetencia "
                    "where p.fechado = '0'")
                    .arg(e.tabelaAbertas);
  db::Params params;
  if (comLembrada) {
    sql += QStringLiteral(" and c.ano = :ano and c.mes = :mes");
    params.set(QStringLiteral("ano"), e.anoLembrado);
    params.set(QStringLiteral("mes"), e.mesLembrado);
  }
  if (e.grupoPagamento > 0) {
    sql += QStringLiteral(" and p.idGrupoPagamento = :grupo");
    params.set(QStringLiteral("grupo"), e.grupoPagamento);
  }
  sql += QStringLiteral(" group by c.id, c.ano, c.mes order by c.ano, c.mes limit 1");
  const db::ResultSet r = conexao.Query(sql, params);
  // A process whose competence row is gone joins to nulls: no competence.
  if (r.rows.empty() || r.rows[0][0].isNull()) return std::nullopt;
  return TCompetenciaEscolhida{int(r.rows[0][0].toInt64()), int(r.rows[0][2].toInt64()),
                               int(r.rows[0][1].toInt64())};
}

}  // namespace

TCompetenciaEscolhida escolherCompetencia(const TEscolhaCompetencia& e) {
  db::Connection& conexao = getConnection();
  const bool semProcessos =
      conexao.Query(QStringLiteral("select count(*) qtd from fp_processos")).rows[0][0].toInt64() < 1;
  auto escolhida = primeiraAberta(conexao, e, e.lembrada);
  bool avancou = false;
  if (!escolhida && !semProcessos && e.podeEsquecer) {
    if (e.esquecer) e.esquecer();
    avancou = true;
    escolhida = primeiraAberta(conexao, e, false);
  }
  if (!escolhida) {
    const QDate hoje = rtl::ToQDate(rtl::Date());
    const db::ResultSet r =
        conexao.Query(QStringLiteral("select id, ano, mes from competencias order by (ano = :ano and mes = "
                                     ":mes) desc, ano desc, mes desc "
                                     "limit 1"),
                      {{QStringLiteral("ano"), hoje.year()}, {QStringLiteral("mes"), hoje.month()}});
    if (!r.rows.empty())
      escolhida = TCompetenciaEscolhida{int(r.rows[0][0].toInt64()), int(r.rows[0][2].toInt64()),
                                        int(r.rows[0][1].toInt64())};
  }
  TCompetenciaEscolhida resultado = escolhida.value_or(TCompetenciaEscolhida{});
  resultado.avancou = avancou;
  return resultado;
}

QString textoCompetenciaAvancada(const TCompetencia& nova) {
  return QStringLiteral(
             "Todos os processos da competência atual foram fechados\rou não há períodos para competência "
             "atual.\rIremos para a próxima competência( %1 )")
      .arg(nova.getDescricao());
}

}  // namespace kelpo::core
