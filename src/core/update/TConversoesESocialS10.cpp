#include "core/update/TConversoesESocialS10.h"

#include "core/update/CargaPadrao.h"
#include "core/update/CorrecoesComuns.h"

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;
using correcoes::executarSe;
using correcoes::tabelaCitada;

// The column's type as the catalogue names it ("character", "numeric", ...);
// empty when the table or the column does not exist.
QString tipoColuna(db::Connection& conexao, const QString& tabela, const QString& coluna) {
  const db::ResultSet r = conexao.Query(
      u"select data_type from information_schema.columns where table_schema = current_schema() and "
      u"table_name "
      "= lower(:t) and column_name = lower(:c)"_s,
      {{u"t"_s, tabela}, {u"c"_s, coluna}});
  return r.rows.empty() ? QString() : r.rows.front()[0].toString();
}

bool pacoteTem(db::Connection& conexao, const char* pacote, const char* rotina) {
  return correcoes::haLinhas(
      conexao,
      u"select 1 from pg_catalog.pg_proc p join pg_catalog.pg_namespace n on n.oid = p.pronamespace where "
      "n.nspname = :n and p.proname = lower(:r)"_s,
      {{u"n"_s, QString::fromLatin1(pacote)}, {u"r"_s, QString::fromLatin1(rotina)}});
}

const QString kCnae = u"s1005_0_v_s_1_0_00"_s;

}  // namespace

void TConversoesESocialS10::eSocialS10_corrigirCNAEPrep_pre(db::Connection& conexao, IProgressoAnalise*) {
  const QString tabela = tabelaCitada(conexao, kCnae);
  if (tabela.isEmpty() || tipoColuna(conexao, kCnae, u"cnaeprep_kelpo_1"_s) != u"numeric"_s) return;
  // Kept aside while the synchroniser turns the two columns into text.
  correcoes::tentar(conexao, [&] {
    conexao.Execute(
        u"alter table %1 add column if not exists cnae_1 varchar(7), add column if not exists cnae_2 "
        "varchar(7)"_s.arg(tabela));
    conexao.Execute(
        u"update %1 set cnae_1 = substr(trim(cnaeprep_kelpo_1::text), 1, 7), cnae_2 = "
        "substr(trim(cnaeprep_kelpo_2::text), 1, 7), cnaeprep_kelpo_1 = null, cnaeprep_kelpo_2 = null"_s.arg(
            tabela),
        db::Params{});
  });
}

void TConversoesESocialS10::eSocialS10_corrigirCNAEPrep_pos(db::Connection& conexao, IProgressoAnalise*) {
  const QString tabela = tabelaCitada(conexao, kCnae);
  if (tabela.isEmpty() || !colunaExiste(conexao, kCnae, u"cnae_1"_s)) return;
  conexao.Execute(
      u"update %1 set cnaeprep_kelpo_1 = cnae_1, cnaeprep_kelpo_2 = cnae_2, cnae_1 = null, cnae_2 = null"_s
          .arg(tabela),
      db::Params{});
  conexao.Execute(u"alter table %1 drop column cnae_1, drop column if exists cnae_2"_s.arg(tabela));
}

void TConversoesESocialS10::eSocialS10_atualizarTipoJornada(db::Connection& conexao, IProgressoAnalise*) {
  struct Coluna {
    const char* tabela;
    const char* coluna;
    bool semTriggers;
  };
  for (const Coluna& c : {Coluna{"horariotrabalho", "tipojornada", false},
                          Coluna{"pessoas_contrato_alt_vinc", "tpJornada", true},
                          Coluna{"pessoas_cadastro_ini_vinc", "tpJornada", true},
                          Coluna{"pessoas_cadastro_alt_vinc", "tpJornada", true}}) {
    const QString nome = QString::fromLatin1(c.tabela);
    const QString coluna = QString::fromLatin1(c.coluna);
    // Once widened the column is no longer "character": a second run
    // leaves it alone.
    if (tipoColuna(conexao, nome, coluna) != u"character"_s) continue;
    const QString tabela = tabelaCitada(conexao, nome);
    const auto converter = [&] {
      conexao.Execute(u"alter table %1 alter column %2 type varchar(2)"_s.arg(tabela, coluna));
      conexao.Execute(
          u"update %1 set %2 = case trim(%2) when '00' then '4' when '01' then '2' when '02' then "
          "'9' when '03' then '3' when '99' then '9' else %2 end where trim(%2) in ('00', '01', '02', "
          "'03', '99')"_s.arg(tabela, coluna),
          db::Params{});
    };
    correcoes::tentar(conexao, [&] {
      if (c.semTriggers)
        correcoes::semTriggers(conexao, nome, converter);
      else
        converter();
    });
  }
}

void TConversoesESocialS10::eSocialS10_atualizarIncidenciasRubricas(db::Connection& conexao,
                                                                    IProgressoAnalise*) {
  if (!correcoes::existem(conexao, {"fp_eventos"})) return;
  correcoes::tentar(conexao, [&] {
    correcoes::semTriggers(conexao, u"fp_eventos"_s, [&] {
      conexao.Execute(
          u"update fp_eventos set codeSocialIRRF = '09' where trim(codeSocialIRRF) in ('00', '01', "
          "'9')"_s,
          db::Params{});
    });
  });
}

void TConversoesESocialS10::eSocialS10_migrarCamposEstatutario_pos(db::Connection& conexao,
                                                                   IProgressoAnalise*) {
  if (!correcoes::existem(conexao, {"pessoas"}) ||
      !colunaExiste(conexao, u"pessoas"_s, u"pub_tipo_provimento"_s))
    return;
  conexao.Execute(
      u"update pessoas set pub_tipo_provimento = case trim(pub_tipo_provimento) when '4' then '3' else "
      "'99' end where trim(pub_tipo_provimento) in ('4', '9')"_s,
      db::Params{});
}

void TConversoesESocialS10::ajustarCondicaoTrabImigrante(db::Connection& conexao, IProgressoAnalise*) {
  if (!correcoes::existem(conexao, {"pessoas"}) ||
      !colunaExiste(conexao, u"pessoas"_s, u"classificacaoCondicao"_s))
    return;
  conexao.Execute(
      uR"(
update pessoas set classificacaoCondicao = case trim(classificacaoCondicao)
    when '4' then '1' when '5' then '2' when '9' then '3' when '10' then '4' when '12' then '6' else '7' end
 where coalesce(trim(classificacaoCondicao), '') <> '')"_s,
      db::Params{});
}

void TConversoesESocialS10::ajusteColunaCPFBenef(db::Connection& conexao, IProgressoAnalise*) {
  const QString nome = u"s1207_v_s_1_0_00"_s;
  if (!colunaExiste(conexao, nome, u"cpfTrab"_s) || colunaExiste(conexao, nome, u"cpfBenef"_s)) return;
  conexao.Execute(u"alter table %1 rename column cpftrab to cpfbenef"_s.arg(tabelaCitada(conexao, nome)));
}

void TConversoesESocialS10::eSocialMigrarInfoCompleTSV(db::Connection& conexao, IProgressoAnalise*) {
  struct Origem {
    const char* alvo;
    const char* c304;
    const char* c401;
    const char* cCedido;  // 305 and 410
  };
  const Origem origens[] = {
      {"info_compl_categoria", nullptr, "dirsindical_categoria", "categoria_trab_ced"},
      {"info_compl_inscricao", nullptr, "dirsindical_cnpj", "cnpj_cedente"},
      {"info_compl_matricula", nullptr, "dirsindical_matricula", "matricula_trab_ced"},
      {"info_compl_data", nullptr, "dirsindical_dtadmissao", "dataadmisao_trab_ced"},
      {"info_compl_onus", nullptr, "dirsindical_tpRegTrab", "onus_trab_ced"},
      {"info_compl_regTrab", "eletivo_tpRegTrab", "dirsindical_tpRegTrab", "tiporegimetrab_ced"},
      {"info_compl_regPrev", "eletivo_tpRegPrev", "dirsindical_tpRegPrev", "tipoRegimePrev"},
      {"info_compl_remunCargo", "eletivo_indRemunCargo", nullptr, nullptr},
  };
  for (const char* t : {"pessoas", "hist_pessoas"}) {
    const QString tabela = QString::fromLatin1(t);
    if (!correcoes::existem(conexao, {t}) || !colunaExiste(conexao, tabela, u"codCategoriaEsocial"_s))
      continue;
    const QString filtro =
        tabela == u"hist_pessoas"_s ? u" and hist_ano >= 2018 and hist_processo = 'fol'"_s : QString();
    for (const Origem& o : origens) {
      const QString alvo = QString::fromLatin1(o.alvo);
      if (!colunaExiste(conexao, tabela, alvo)) continue;
      const auto preencher = [&](const char* origem, const QString& categorias) {
        if (!origem || !colunaExiste(conexao, tabela, QString::fromLatin1(origem))) return;
        conexao.Execute(
            u"update %1 set %2 = %3 where %2 is null and trim(codCategoriaEsocial) in (%4)%5"_s.arg(
                tabela, alvo, QString::fromLatin1(origem), categorias, filtro),
            db::Params{});
      };
      preencher(o.c304, u"'304'"_s);
      preencher(o.c401, u"'401'"_s);
      preencher(o.cCedido, u"'305', '410'"_s);
    }
  }
}

void TConversoesESocialS10::eSocial_corrigirTipoLogradouro(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(
      conexao, {"tipo_logradouro"},
      u"update tipo_logradouro set sigla = 'R ' || substr(trim(sigla), 2, 1) where trim(sigla) in ('RI', "
      "'RL', 'RP', 'RV')"_s);
}

void TConversoesESocialS10::inserirVersao_S11_Pos(db::Connection& conexao, IProgressoAnalise*) {
  if (!correcoes::existem(conexao, {"s2230_0_v_s_1_0_00", "esocial_protocolo"}) ||
      !pacoteTem(conexao, "pck_kelpo_esocial_v_s_01_01_00", "afastamentos_S2230"))
    return;
  const db::ResultSet r = conexao.Query(
      u"select kelpo_id, trim(kelpo_chave::text) from s2230_0_v_s_1_0_00 where kelpo_data_inclusao > now() "
      u"order by "
      "kelpo_data_inclusao"_s);
  for (const db::Row& l : r.rows) {
    bool numero = false;
    const qlonglong chave = l[1].toString().toLongLong(&numero);
    if (!numero) continue;
    const db::ResultSet f =
        conexao.Query(u"select pck_kelpo_esocial_v_s_01_01_00.afastamentos_S2230(:chave)"_s,
                      {{u"chave"_s, static_cast<int64_t>(chave)}});
    if (f.rows.empty() || f.rows.front()[0].toInt64() != 0) continue;
    conexao.Execute(
        uR"(
delete from esocial_protocolo
 where versao_leiaute = '_S_01_00_00' and lower(trim(tabela_esocial)) = 's2230_0_v_s_1_0_00'
   and trim(chave_kelpo) = :chave and id_esocial = :id and recibo is null
   and coalesce(trim(codigo_retorno), '') <> '101')"_s,
        {{u"chave"_s, l[1]}, {u"id"_s, l[0]}});
  }
}

void TConversoesESocialS10::migrarBasePIS(db::Connection& conexao, IProgressoAnalise*) {
  if (!correcoes::existem(conexao, {"hierarquias", "fp_eventos"}) ||
      !colunaExiste(conexao, u"fp_eventos"_s, u"basePIS"_s))
    return;
  const bool historico = correcoes::existem(conexao, {"hist_fp_eventos"}) &&
                         colunaExiste(conexao, u"hist_fp_eventos"_s, u"basePIS"_s);
  const auto emAmbas = [&](const QString& sql) {
    conexao.Execute(sql.arg(u"fp_eventos"_s), db::Params{});
    if (historico) conexao.Execute(sql.arg(u"hist_fp_eventos"_s), db::Params{});
  };
  if (!correcoes::haLinhas(conexao,
                           u"select 1 from hierarquias where indTribFolhaPisCofins = '1' limit 1"_s)) {
    emAmbas(u"update %1 set basePIS = null where basePIS is not null"_s);
    return;
  }
  const QString validos = u"('00', '11', '12', '91', '92')"_s;
  const bool validade = correcoes::existem(conexao, {"esocial_validadeeventos"});
  if (validade)
    conexao.Execute(
        uR"(
update esocial_validadeeventos v set enviarESocial = '1', esocial_status = 5
  from fp_eventos e, hierarquias h
 where lower(trim(v.tabela_kelpo)) = 'fp_eventos' and trim(v.chave_kelpo) = trim(e.codigo)
   and h.codigo = v.codHierarquia and h.indTribFolhaPisCofins = '1' and coalesce(e.codeSocial, '') <> '0000'
   and (coalesce(trim(e.basePIS), '') not in %1 or e.esocial_status in (12, 99)))"_s.arg(validos),
        db::Params{});
  emAmbas(
      u"update %1 set basePIS = case when trim(codeSocialPrevidencia) in ('11', '13') then '11' when "
      "trim(codeSocialPrevidencia) in ('12', '14') then '12' else '00' end where coalesce(trim(basePIS), '') "
      "not "
      "in "_s +
      validos);
  emAmbas(u"update %1 set codeSocialIRRF = '09' where trim(codeSocialIRRF) = '00'"_s);
  if (!validade || !pacoteTem(conexao, "pck_kelpo_esocial_v_s_01_03_00", "S1010_Envio")) return;
  const db::ResultSet chaves = conexao.Query(
      u"select distinct trim(chave_kelpo) from esocial_validadeeventos where lower(trim(tabela_kelpo)) = "
      "'fp_eventos' and enviarESocial = '1' order by 1"_s);
  for (const db::Row& c : chaves.rows)
    conexao.Query(u"select pck_kelpo_esocial_v_s_01_03_00.S1010_Envio(:chave)"_s, {{u"chave"_s, c[0]}});
}

}  // namespace kelpo::core
