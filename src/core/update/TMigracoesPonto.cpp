#include "core/update/TMigracoesPonto.h"

#include "core/sync/TDBAnalyser.h"
#include "core/update/CargaPadrao.h"
#include "core/update/CorrecoesComuns.h"

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;
using correcoes::executarSe;

}  // namespace

void TMigracoesPonto::GerarHistoricoGrupoBatimento(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {"pessoas", "pt_grupos_batimentos_pessoas", "pt_batimentos"},
             uR"(
insert into pt_grupos_batimentos_pessoas (idPessoa, idGrupoBatimento, dataInicio)
select p.id, p.idGrupoBatimento,
       coalesce(case when p.dataAdmissao::date <> date '1899-12-30' then p.dataAdmissao::date end,
                (select min(b.dataBatimento)::date from pt_batimentos b
                  where b.idPessoa = p.id and b.dataBatimento::date > date '1899-12-30'),
                date '2014-01-01')
  from pessoas p
 where p.idGrupoBatimento is not null
   and not exists (select 1 from pt_grupos_batimentos_pessoas g where g.idPessoa = p.id))"_s);
}

void TMigracoesPonto::alterarPeriodos(db::Connection& conexao) {
  if (!correcoes::existem(conexao, {"pessoas", "pt_periodos"})) return;
  for (const char* t : {"pt_calculado", "pt_movim_refeicao"}) {
    const QString tabela = correcoes::tabelaCitada(conexao, QString::fromLatin1(t));
    if (tabela.isEmpty()) continue;
    conexao.Execute(
        uR"(
update %1 r set idPeriodo = n.id
  from pt_periodos v, pessoas p, pt_periodos n
 where v.id = r.idPeriodo and p.id = r.idPessoa and v.idGrupoBatimento is distinct from p.idGrupoBatimento
   and n.idGrupoBatimento = p.idGrupoBatimento and n.dataInicio = v.dataInicio and n.dataFim = v.dataFim)"_s
            .arg(tabela),
        db::Params{});
  }
}

void TMigracoesPonto::ajustarPeriodos(db::Connection& conexao, IProgressoAnalise*) {
  if (!correcoes::existem(conexao, {"pt_grupos_batimentos", "pt_periodos"})) return;
  const db::ResultSet grupos = conexao.Query(u"select id from pt_grupos_batimentos order by id"_s);
  if (!grupos.rows.empty()) {
    const db::ResultSet semGrupo =
        conexao.Query(u"select id from pt_periodos where idGrupoBatimento is null order by id"_s);
    std::vector<rtl::Variant> ids;
    for (const db::Row& l : semGrupo.rows) ids.push_back(l[0]);
    if (!ids.empty()) {
      // Each further group gets a copy of every period that had none.
      for (size_t g = 1; g < grupos.rows.size(); ++g)
        conexao.Execute(
            uR"(
insert into pt_periodos (dataInicio, dataFim, fechado, idCompetencia, processado, idCompetenciaFolha,
                         processadoParcial, bloqueado, liberadoPortal, idGrupoBatimento)
select dataInicio, dataFim, fechado, idCompetencia, processado, idCompetenciaFolha, processadoParcial,
       bloqueado, liberadoPortal, :grupo
  from pt_periodos where id = any(:ids) order by id)"_s,
            db::Params{{u"grupo"_s, grupos.rows[g][0]}}.setArray(u"ids"_s, ids));
      conexao.Execute(u"update pt_periodos set idGrupoBatimento = :grupo where id = any(:ids)"_s,
                      db::Params{{u"grupo"_s, grupos.rows[0][0]}}.setArray(u"ids"_s, ids));
    }
  }
  conexao.Execute(u"update pt_periodos set bloqueado = '1', liberadoPortal = '1' where fechado = '1'"_s,
                  db::Params{});
  conexao.Execute(u"update pt_periodos set processado = '0' where fechado = '0'"_s, db::Params{});
  alterarPeriodos(conexao);
}

void TMigracoesPonto::ajustarTabelaMovimentacoes(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(
      conexao, {"tabela_movimentacoes"},
      u"update tabela_movimentacoes set influenciaPonto = '1' where caracteristica in ('G', 'R', 'A')"_s);
  executarSe(conexao, {"tabela_movimentacoes"},
             u"update tabela_movimentacoes set ausenciaProgramado = '1' where influenciaPonto = '1' and "
             "caracteristica in ('G', 'R')"_s);
}

void TMigracoesPonto::AjustarNovasMovimentacoes(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(
      conexao, {"tabela_movimentacoes"},
      u"update tabela_movimentacoes set influenciaPonto = '1' where codigo in ('46', '47', '48', '49')"_s);
}

void TMigracoesPonto::ajustarHorariosTrabalho(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(
      conexao, {"horariotrabalho"},
      u"update horariotrabalho set horarioFolga = '1' where id in (-1, 0) and horarioFolga is distinct "
      "from '1'"_s);
}

void TMigracoesPonto::definirEventoAtrasosIgualAoDeFaltas(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(
      conexao, {"pt_grupos_batimentos"},
      u"update pt_grupos_batimentos set eventoAtraso = eventoFalta where coalesce(trim(eventoFalta), '') "
      "<> '' and coalesce(trim(eventoAtraso), '') = ''"_s);
}

void TMigracoesPonto::ImportarConfiguracoesRelogiosPonto(db::Connection& conexao, IProgressoAnalise*) {
  if (!correcoes::existem(conexao, {"pt_parametros_gerais", "pt_relogios"})) return;
  for (const char* c : {"identificador", "qtdDigitosCracha"}) {
    const QString coluna = QString::fromLatin1(c);
    if (!colunaExiste(conexao, u"pt_parametros_gerais"_s, coluna) ||
        !colunaExiste(conexao, u"pt_relogios"_s, coluna))
      continue;
    conexao.Execute(
        u"update pt_relogios r set %1 = g.%1 from (select %1 from pt_parametros_gerais order by 1 "
        "limit 1) g where g.%1 is not null and r.%1 is null"_s.arg(coluna),
        db::Params{});
  }
}

void TMigracoesPonto::inserirRegistrosPeriodosPessoas(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {"pt_periodos", "pt_espelhoPonto", "hist_pessoas", "pt_periodos_pessoas"},
             uR"(
insert into pt_periodos_pessoas (idPessoa, idPeriodo, processado, bloqueado, enviadoFolha, dataEnvio)
select distinct e.idPessoa, v.id, '1', '1', '1', v.dataFim
  from pt_periodos v
  join pt_espelhoPonto e on e.dataPonto between v.dataInicio and v.dataFim and e.dataPonto < date '2013-12-31'
  join hist_pessoas h on h.id = e.idPessoa and h.hist_processo = 'fol'
                     and h.hist_ano = extract(year from v.dataFim) and h.hist_mes = extract(month from v.dataFim)
                     and h.idGrupoBatimento = v.idGrupoBatimento
 where not exists (select 1 from pt_periodos_pessoas o where o.idPessoa = e.idPessoa and o.idPeriodo = v.id))"_s);
}

void TMigracoesPonto::recuperarTolerancias(db::Connection& conexao, IProgressoAnalise*) {
  if (!correcoes::existem(conexao, {"pt_grupos_batimentos"}) ||
      !colunaExiste(conexao, u"pt_grupos_batimentos"_s, u"carencia_entrada"_s))
    return;
  conexao.Execute(
      u"update pt_grupos_batimentos set carencia_extra = coalesce(carencia_extra, carencia_entrada), "
      "carencia_atraso = coalesce(carencia_atraso, carencia_entrada)"_s,
      db::Params{});
  conexao.Execute(
      u"update pt_grupos_batimentos set limiteExtraDiario = carencia_extra where limiteExtraDiario "
      "is null"_s,
      db::Params{});
}

void TMigracoesPonto::associarBatimentosColaborador(db::Connection& conexao, IProgressoAnalise*) {
  if (!correcoes::existem(conexao, {"pt_batimentos", "pessoas", "pt_grupos_batimentos"})) return;
  if (!correcoes::haLinhas(conexao, u"select 1 from pt_batimentos where idPessoa is null limit 1"_s)) return;
  // By badge, or by the person's code when the person has none.
  conexao.Execute(
      uR"(
update pt_batimentos b set idPessoa = p.id
  from pessoas p join pt_grupos_batimentos g on g.id = p.idGrupoBatimento and g.controlaPonto = 'S'
 where b.idPessoa is null and p.tipoPessoa in ('F', 'E', 'D', 'A', 'S')
   and trim(b.numCracha) = trim(coalesce(nullif(trim(p.cracha), ''), p.codigo::text)))"_s,
      db::Params{});
  if (!correcoes::existem(conexao, {"pt_pessoas_crachasProvisorios"})) return;
  conexao.Execute(
      uR"(
update pt_batimentos b set idPessoa = c.idPessoa
  from (select distinct on (idPessoa) * from pt_pessoas_crachasProvisorios order by idPessoa, id) c
  join pessoas p on p.id = c.idPessoa
  join pt_grupos_batimentos g on g.id = p.idGrupoBatimento and g.controlaPonto = 'S'
 where b.idPessoa is null and p.tipoPessoa in ('F', 'E', 'D', 'A', 'S') and trim(b.numCracha) = trim(c.numCracha)
   and ((b.dataBatimento::date > c.dataInicio::date and b.dataBatimento::date < c.dataFim::date)
        or (b.dataBatimento::date = c.dataInicio::date and b.horaBatimento::time >= c.horaInicio::time)
        or (b.dataBatimento::date = c.dataFim::date and b.horaBatimento::time <= c.horaFim::time)))"_s,
      db::Params{});
}

void TMigracoesPonto::excluirViewExtrato(db::Connection& conexao, IProgressoAnalise*) {
  if (correcoes::haLinhas(conexao,
                          u"select 1 from pg_catalog.pg_views where schemaname = current_schema() and "
                          "viewname = 'extrato_bh_v'"_s))
    conexao.Execute(u"drop view extrato_bh_v"_s);
}

void TMigracoesPonto::atualizaCamposRefeicoes(db::Connection& conexao, IProgressoAnalise*) {
  if (!correcoes::existem(conexao, {"pt_horarios_refeicoes"})) return;
  if (colunaExiste(conexao, u"pt_horarios_refeicoes"_s, u"formaDesconto"_s))
    conexao.Execute(u"update pt_horarios_refeicoes set formaDesconto = 1 where formaDesconto is null"_s,
                    db::Params{});
  if (colunaExiste(conexao, u"pt_horarios_refeicoes"_s, u"desconto"_s))
    conexao.Execute(u"update pt_horarios_refeicoes set desconto = valorRefeicao"_s, db::Params{});
}

void TMigracoesPonto::RemoverEscalasDuplicadas(db::Connection& conexao, IProgressoAnalise*) {
  // Of each group of equal rows the one with the lowest id stays.
  executarSe(conexao, {"pt_pessoas_escalas"},
             uR"(
delete from pt_pessoas_escalas e
 where exists (select 1 from pt_pessoas_escalas o
                where o.idPessoa = e.idPessoa and o.codEscala = e.codEscala
                  and o.dataInicio = e.dataInicio and o.id < e.id))"_s);
}

void TMigracoesPonto::replicarFaixaHoraExtra(db::Connection& conexao, IProgressoAnalise* progresso) {
  if (progresso) progresso->setMaximo(2);
  executarSe(conexao, {"pt_faixas_extra"},
             u"update pt_faixas_extra set evento_diurno_hor = evento where tipoFaixa in ('S', 'D', 'F') and "
             "evento is not null"_s);
  if (progresso) progresso->passo();
  executarSe(
      conexao, {"pt_faixas_extra"},
      u"update pt_faixas_extra set evento_noturno_hor = evento_noturno where tipoFaixa in ('S', 'D', 'F') "
      "and evento_noturno is not null"_s);
  if (progresso) progresso->passo();
}

void TMigracoesPonto::atualziaCamposCodEscala(db::Connection& conexao, IProgressoAnalise* progresso) {
  if (!correcoes::existem(conexao, {"pt_escalas"})) return;
  if (progresso) progresso->setTitulo(u"Processando atualizações, aguarde..."_s);
  // The keys that refer to the schedules go and come back in the step's
  // transaction; only numeric codes are rewritten, so a code that is not a
  // number stays as it is.
  const db::ResultSet chaves = conexao.Query(
      uR"(
select quote_ident(r.relname), quote_ident(k.conname), pg_get_constraintdef(k.oid)
  from pg_catalog.pg_constraint k join pg_catalog.pg_class r on r.oid = k.conrelid
 where k.contype = 'f' and k.confrelid = 'pt_escalas'::regclass order by 1, 2)"_s);
  for (const db::Row& k : chaves.rows)
    conexao.Execute(u"alter table %1 drop constraint %2"_s.arg(k[0].toString(), k[1].toString()));
  struct Coluna {
    const char* tabela;
    const char* coluna;
  };
  for (const Coluna& c :
       {Coluna{"pt_escalas", "codigo"}, Coluna{"pt_escalas_formacao", "codEscala"},
        Coluna{"pt_espelhoponto", "prog_codEscala"}, Coluna{"pt_pessoas_escalas", "codEscala"}}) {
    const QString tabela = correcoes::tabelaCitada(conexao, QString::fromLatin1(c.tabela));
    const QString coluna = QString::fromLatin1(c.coluna);
    if (tabela.isEmpty() || !colunaExiste(conexao, QString::fromLatin1(c.tabela), coluna)) continue;
    correcoes::semTriggers(conexao, QString::fromLatin1(c.tabela), [&] {
      conexao.Execute(
          u"update %1 set %2 = lpad(trim(%2), 4, '0') where trim(%2) ~ '^[0-9]{1,3}$'"_s.arg(tabela, coluna),
          db::Params{});
    });
  }
  for (const db::Row& k : chaves.rows)
    conexao.Execute(
        u"alter table %1 add constraint %2 %3"_s.arg(k[0].toString(), k[1].toString(), k[2].toString()));
}

}  // namespace kelpo::core
