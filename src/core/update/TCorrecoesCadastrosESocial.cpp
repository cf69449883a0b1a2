#include "core/update/TCorrecoesCadastrosESocial.h"

#include "core/base/CodigosSistema.h"
#include "core/update/CargaPadrao.h"
#include "core/update/CorrecoesComuns.h"

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;
using correcoes::executarSe;
using correcoes::tabelaCitada;

}  // namespace

void TCorrecoesCadastrosESocial::GerarEstabelecimentos(db::Connection& conexao, IProgressoAnalise*) {
  // The 2.4.01 eSocial triggers stay off while the rows queued for eSocial
  // are rewritten, so that the other row triggers run again.
  const auto reescrever = [&] {
    executarSe(conexao, {"hierarquias"},
               u"update hierarquias set codigo = codigo where esocial_status = 5"_s);
    executarSe(conexao, {"departamentos"},
               u"update departamentos set nome = nome where esocial_status = 5"_s);
  };
  const db::ResultSet r = conexao.Query(
      uR"(
select quote_ident(c.relname), quote_ident(t.tgname) from pg_catalog.pg_trigger t
  join pg_catalog.pg_class c on c.oid = t.tgrelid
 where c.relnamespace = current_schema()::regnamespace and not t.tgisinternal and t.tgenabled <> 'D'
   and lower(t.tgname) in ('tr_estabelecimentos020401_briu', 'tr_hierarquias020401_briu', 'tr_departamentos020401_briu'))"_s);
  for (const db::Row& t : r.rows)
    conexao.Execute(u"alter table %1 disable trigger %2"_s.arg(t[0].toString(), t[1].toString()));
  reescrever();
  for (const db::Row& t : r.rows)
    conexao.Execute(u"alter table %1 enable trigger %2"_s.arg(t[0].toString(), t[1].toString()));
}

void TCorrecoesCadastrosESocial::InserirInfonSuspensaoExigibilidade(db::Connection& conexao,
                                                                    IProgressoAnalise*) {
  if (!correcoes::existem(conexao, {"tabela_processos_judiciais", "info_suspensao_exigibilidade"})) return;
  for (const char* c : {"indDeposito", "dataDecisao", "indDecisao"})
    if (!colunaExiste(conexao, u"tabela_processos_judiciais"_s, QString::fromLatin1(c))) return;
  // All or nothing: the values leave the process only once they are in
  // their own table.
  correcoes::tentar(conexao, [&] {
    conexao.Execute(
        uR"(
insert into info_suspensao_exigibilidade (idProcesso, dataDecisao, indDeposito, indSuspensao)
select id, dataDecisao, case when indDeposito = '1' then 'S' else 'N' end, indDecisao
  from tabela_processos_judiciais
 where indDeposito is not null or dataDecisao is not null or indDecisao is not null
 order by id)"_s,
        db::Params{});
    conexao.Execute(
        u"update tabela_processos_judiciais set indDeposito = null, dataDecisao = null, indDecisao = null "
        "where indDeposito is not null or dataDecisao is not null or indDecisao is not null"_s,
        db::Params{});
  });
}

void TCorrecoesCadastrosESocial::SetNullCargosPublicos(db::Connection& conexao, IProgressoAnalise*) {
  if (!correcoes::existem(conexao, {"configuracoes", "cargos"}) ||
      !correcoes::haLinhas(conexao, u"select 1 from configuracoes where regimeEmpresa = 'E' limit 1"_s))
    return;
  correcoes::tentar(conexao, [&] {
    if (!correcoes::existem(conexao, {"cargos_tmp"}))
      conexao.Execute(u"create table cargos_tmp as select * from cargos"_s);
    QStringList partes;
    for (const char* c : {"numeroLei", "dataLei", "tipoSituacaoGerada", "dedicacaoExclusiva",
                          "tipoContagemTempoEspecial", "tipoAcumulacao"})
      if (colunaExiste(conexao, u"cargos"_s, QString::fromLatin1(c)))
        partes << QString::fromLatin1(c) + u" = null"_s;
    if (!partes.isEmpty()) conexao.Execute(u"update cargos set "_s + partes.join(u", "_s), db::Params{});
  });
}

void TCorrecoesCadastrosESocial::CorrigirEstruturaSubCadastrosESocial(db::Connection& conexao,
                                                                      IProgressoAnalise*) {
  for (const char* t : {"s1005_1_0_v_2_4_01", "s1005_2_0_v_2_4_01", "s1020_1_0_v_2_4_01",
                        "s1020_2_0_v_2_4_01", "s1070_1_0_v_2_4_01", "s1070_2_0_v_2_4_01"}) {
    const QString tabela = tabelaCitada(conexao, QString::fromLatin1(t));
    if (tabela.isEmpty() || !colunaExiste(conexao, QString::fromLatin1(t), u"kelpo_chave"_s)) continue;
    conexao.Execute(u"delete from %1 where kelpo_chave is null"_s.arg(tabela), db::Params{});
  }
  for (const char* t :
       {"estabelecimentos_entidades_edu", "departamentos_proc_adm_judic", "info_suspensao_exigibilidade"}) {
    const QString tabela = tabelaCitada(conexao, QString::fromLatin1(t));
    if (tabela.isEmpty() || !colunaExiste(conexao, QString::fromLatin1(t), u"id"_s)) continue;
    conexao.Execute(u"update %1 set id = id"_s.arg(tabela), db::Params{});
  }
}

void TCorrecoesCadastrosESocial::CorrigirTabelaRubricasEmpregador(db::Connection& conexao,
                                                                  IProgressoAnalise*) {
  if (!correcoes::existem(conexao, {"fp_eventos"})) return;
  const bool staging = correcoes::existem(conexao, {"s1010_0_v_2_4_01", "esocial_protocolo"});
  const QString emProcesso = staging ? uR"(
   and not exists (select 1 from s1010_0_v_2_4_01 s join esocial_protocolo p on p.id_esocial = s.kelpo_id
                    where lower(trim(s.kelpo_tabela)) = 'fp_eventos' and trim(s.kelpo_chave) = trim(e.codigo)
                      and lower(trim(p.tabela_esocial)) = 's1010_0_v_2_4_01'
                      and (p.status_gerenciador = '1'
                           or (p.protocolo is not null and p.recibo is null
                               and coalesce(trim(p.codigo_retorno), '') not like '4%'))))"_s
                                     : QString();
  const bool origem = colunaExiste(conexao, u"fp_eventos"_s, u"origem_cadastro"_s);
  conexao.Execute(u"update fp_eventos e set identTabRubrica = 'Kelpo'"_s +
                      (origem ? u", origem_cadastro = :origem"_s : QString()) +
                      u" where coalesce(trim(e.identTabRubrica), '') = '' and e.esocial_status >= 5"_s +
                      emProcesso,
                  origem ? db::Params{{u"origem"_s, ORIGEM_PROPRIA}} : db::Params{});
}

void TCorrecoesCadastrosESocial::CorrigirTipoInscricaoEmpregador(db::Connection& conexao,
                                                                 IProgressoAnalise*) {
  for (const char* e : {"1000", "1005", "1010", "1020", "1030", "1035", "1040", "1050", "1060", "1070",
                        "1080", "1200", "1202", "1207", "1210", "1250", "1260", "1270", "1280", "1295",
                        "1298", "1299", "1300", "2200", "2205", "2206", "2210", "2220", "2230", "2240",
                        "2241", "2250", "2260", "2298", "2299", "2300", "2306", "2399", "2400", "3000"}) {
    const QString nome = u"s%1_0_v_2_4_01"_s.arg(QLatin1String(e));
    const QString tabela = tabelaCitada(conexao, nome);
    if (tabela.isEmpty() || !colunaExiste(conexao, nome, u"tpInsc"_s)) continue;
    conexao.Execute(u"update %1 set tpInsc = 2 where tpInsc = 3"_s.arg(tabela), db::Params{});
  }
}

void TCorrecoesCadastrosESocial::AtualizarTabelaMovimentacoes(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {"tabela_movimentacoes"},
             uR"(
update tabela_movimentacoes t set codESocial = v.cod
  from (values ('01', '01'), ('02', '03'), ('03', '15'), ('04', '30'), ('14', '01'), ('15', '01'), ('16', '03'),
               ('17', '03'), ('18', '24'), ('20', '17'), ('21', '17'), ('22', '19'), ('23', '20'), ('24', '20'),
               ('25', '20'), ('26', '29'), ('27', '21'), ('30', '06'), ('37', '16'), ('42', '15'), ('45', '16'),
               ('46', '01'), ('47', '03'), ('48', '01'), ('49', '03')) v(codigo, cod)
 where t.codigo = v.codigo and coalesce(trim(t.codESocial), '') = '')"_s);
}

void TCorrecoesCadastrosESocial::AjustarOrigemCadastro(db::Connection& conexao, IProgressoAnalise*) {
  if (!correcoes::existem(conexao, {"pessoas"})) return;
  if (colunaExiste(conexao, u"pessoas"_s, u"origem_cadastro"_s))
    conexao.Execute(u"update pessoas set origem_cadastro = null where origem_cadastro is not null"_s,
                    db::Params{});
  for (const char* c : {"casadoBrasileiro", "filhosBrasileiros"})
    if (colunaExiste(conexao, u"pessoas"_s, QString::fromLatin1(c)))
      conexao.Execute(u"update pessoas set %1 = '0' where %1 is null"_s.arg(QString::fromLatin1(c)),
                      db::Params{});
}

void TCorrecoesCadastrosESocial::RemoverDuplicidadeCadadtroEstabelecimento(db::Connection& conexao,
                                                                           IProgressoAnalise*) {
  if (!correcoes::existem(conexao, {"estabelecimentos", "esocial_protocolo"})) return;
  // The establishment of the latest accepted event comes first and takes
  // over the others of its inscription.
  const db::ResultSet grupos = conexao.Query(
      uR"(
select trim(chave_kelpo), max(codigoHierarquia_kelpo), max(dt_hr_recibo)
  from esocial_protocolo
 where lower(trim(tabela_kelpo)) = 'estabelecimentos' and recibo is not null and trim(chave_kelpo) ~ '^[0-9]+$'
 group by trim(chave_kelpo), inicioValidade
 order by 3 desc nulls last, max(id) desc)"_s);
  const bool entidades = correcoes::existem(conexao, {"estabelecimentos_entidades_edu"});
  const bool historico = correcoes::existem(conexao, {"hist_estabelecimentos"});
  const bool validades = correcoes::existem(conexao, {"esocial_validadeeventos"});
  QStringList staging;
  for (const char* t : {"s1005_0_v_2_4_01", "s1005_0_v_2_4_02", "s1005_0_v_2_5_00"}) {
    const QString nome = tabelaCitada(conexao, QString::fromLatin1(t));
    if (!nome.isEmpty() && colunaExiste(conexao, QString::fromLatin1(t), u"kelpo_chave"_s)) staging << nome;
  }
  for (const db::Row& g : grupos.rows) {
    const rtl::Variant mantido = static_cast<int64_t>(g[0].toString().toLongLong());
    const db::ResultSet duplicados = conexao.Query(
        u"select d.id from estabelecimentos m join estabelecimentos d on d.tipoInscricao = m.tipoInscricao "
        u"and "
        "d.numInscricao = m.numInscricao and d.id <> m.id where m.id = :m order by d.id"_s,
        {{u"m"_s, mantido}});
    for (const db::Row& d : duplicados.rows) {
      const db::Params v{
          {u"m"_s, mantido}, {u"d"_s, d[0]}, {u"mt"_s, g[0].toString()}, {u"dt"_s, d[0].toString()}};
      // Each move on its own: one that fails leaves the rest to go.
      const auto mover = [&](const QString& sql) {
        correcoes::tentar(conexao, [&] { conexao.Execute(sql, v); });
      };
      for (const QString& t : staging)
        mover(u"update %1 set kelpo_chave = :mt where trim(kelpo_chave::text) = :dt"_s.arg(t));
      mover(
          u"update esocial_protocolo set chave_kelpo = :mt where lower(trim(tabela_kelpo)) = "
          u"'estabelecimentos' "
          "and trim(chave_kelpo) = :dt"_s);
      if (validades)
        mover(
            u"update esocial_validadeeventos set chave_kelpo = :mt where lower(trim(tabela_kelpo)) = "
            "'estabelecimentos' and trim(chave_kelpo) = :dt"_s);
      if (historico) mover(u"update hist_estabelecimentos set id = :m where id = :d"_s);
      if (entidades)
        mover(
            u"update estabelecimentos_entidades_edu set idEstabelecimento = :m where idEstabelecimento = :d"_s);
      // What could not move goes with the duplicate; a duplicate that other
      // rows still need stays.
      correcoes::tentar(conexao, [&] {
        if (validades)
          conexao.Execute(
              u"delete from esocial_validadeeventos where lower(trim(tabela_kelpo)) = 'estabelecimentos' "
              "and trim(chave_kelpo) = :dt"_s,
              v);
        conexao.Execute(
            u"delete from esocial_protocolo where lower(trim(tabela_kelpo)) = 'estabelecimentos' and "
            "trim(chave_kelpo) = :dt"_s,
            v);
        if (entidades)
          conexao.Execute(u"delete from estabelecimentos_entidades_edu where idEstabelecimento = :d"_s, v);
        if (historico) conexao.Execute(u"delete from hist_estabelecimentos where id = :d"_s, v);
        conexao.Execute(u"delete from estabelecimentos where id = :d"_s, v);
      });
    }
    correcoes::tentar(conexao, [&] {
      conexao.Execute(
          u"update estabelecimentos set codHierarquia = :h where id = :m and "
          "coalesce(trim(codHierarquia), '') = ''"_s,
          {{u"h"_s, g[1]}, {u"m"_s, mantido}});
    });
  }
}

void TCorrecoesCadastrosESocial::AtualizarHistoricoEstabelecimento(db::Connection& conexao,
                                                                   IProgressoAnalise*) {
  if (!correcoes::existem(conexao, {"hist_estabelecimentos", "estabelecimentos"})) return;
  correcoes::tentar(conexao, [&] {
    conexao.Execute(u"delete from hist_estabelecimentos where hist_ano = 2021 and hist_mes in (1, 2, 3)"_s,
                    db::Params{});
    conexao.Execute(
        uR"(
insert into hist_estabelecimentos (hist_processo, hist_ano, hist_mes, id, codDepartamento, codHierarquia, nome,
    tipoInscricao, numInscricao, tipoCEI, codAtividadeEconomica, tipoCAEPF, indSubstPatronalObra, tipoControlePonto,
    aliquotaRat, aliquotaRatAjuste, fatorFAP, idProcessoRAT, idCodSuspensaoRAT, idProcessoFAP, idCodSuspensaoFAP,
    contrataPCD, idProcessoPCD, contrataAprendiz, contrataAprendizEntEdu, idProcessoAprendiz, esocial_status)
select 'fol', 2021, m.mes, e.id, e.codDepartamento, e.codHierarquia, e.nome, e.tipoInscricao, e.numInscricao,
       e.tipoCEI, e.codAtividadeEconomica, e.tipoCAEPF, e.indSubstPatronalObra, e.tipoControlePonto, e.aliquotaRat,
       e.aliquotaRatAjuste, e.fatorFAP, e.idProcessoRAT, e.idCodSuspensaoRAT, e.idProcessoFAP, e.idCodSuspensaoFAP,
       e.contrataPCD, e.idProcessoPCD, e.contrataAprendiz, e.contrataAprendizEntEdu, e.idProcessoAprendiz,
       e.esocial_status
  from estabelecimentos e cross join (values (1), (2), (3)) m(mes))"_s,
        db::Params{});
  });
}

}  // namespace kelpo::core
