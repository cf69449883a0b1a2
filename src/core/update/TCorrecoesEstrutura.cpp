// The employer structure, registers and eSocial control data stored
// differently by older versions.
#include "core/update/TCorrecoesEstrutura.h"

#include "core/base/CodigosSistema.h"
#include "core/update/CorrecoesComuns.h"
#include "platform/db/Connection.h"

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;
using correcoes::executarSe;
using correcoes::existem;

const QString kEndereco = u"end_logradouro, end_complemento, end_numero, end_cep, end_bairro, codMunicipio"_s;

// Restores the phones of a backup of the hierarchies while its first row is
// not flagged as restored yet; a phone of ten characters or more keeps its
// last nine.
void restaurarFones(db::Connection& conexao, const QString& copia, const QString& destino) {
  if (!existem(conexao, {copia + u".atualizado"_s, destino + u".fone_numero"_s, destino + u".fax_numero"_s}))
    return;
  correcoes::tentar(conexao, [&] {
    const db::ResultSet primeira =
        conexao.Query(u"select trim(atualizado::text) from %1 limit 1"_s.arg(copia));
    if (primeira.rows.empty() || primeira.rows[0][0].toString() != u"0"_s) return;
    const QString fone = u"case when length(trim(%1)) < 10 then trim(%1) else trim(right(trim(%1), 9)) end"_s;
    conexao.Execute(
        u"update %1 h set fone_numero = %2, fax_numero = %3 from %4 b where h.codigo = trim(b.codigo)"_s.arg(
            destino, fone.arg(u"b.fone_numero"_s), fone.arg(u"b.fax_numero"_s), copia),
        db::Params{});
    conexao.Execute(u"update %1 set atualizado = '1'"_s.arg(copia), db::Params{});
  });
}

}  // namespace

void TCorrecoesEstrutura::migrarAliquotaPrevidenciaRural(db::Connection& conexao, IProgressoAnalise*) {
  for (const QString& t : {u"hierarquias"_s, u"hist_hierarquias"_s})
    executarSe(conexao, {t + u".aliqPrevEmpresaRural"_s, t + u".codFPAS"_s},
               u"update %1 set aliqPrevEmpresaRural = aliquotaPrevEmpresa where aliqPrevEmpresaRural is null "
               "and trim(codFPAS::text) in ('604', '744')"_s.arg(t),
               db::Params{});
}

void TCorrecoesEstrutura::migrarCampoCEIHierarquia(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {u"hierarquias.numInscricaoCEI"_s},
             u"update hierarquias set numInscricaoCEI = numInscricao where tipoInscricao = '2' and "
             "length(numInscricao) = 12 and numInscricaoCEI is null"_s,
             db::Params{});
}

void TCorrecoesEstrutura::setEnderecoEstabelecimento(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"estabelecimentos.codDepartamento"_s, u"estabelecimentos.end_logradouro"_s,
                         u"departamentos.end_logradouro"_s}))
    return;
  conexao.Execute(
      u"update estabelecimentos e set (%1) = (select %1 from hierarquias h where h.codigo = "
      "e.codHierarquia) where e.codDepartamento is null"_s.arg(kEndereco),
      db::Params{});
  conexao.Execute(
      u"update estabelecimentos e set (%1) = (select %1 from departamentos d where d.codigo = "
      "e.codDepartamento) where e.codDepartamento is not null"_s.arg(kEndereco),
      db::Params{});
}

void TCorrecoesEstrutura::ajustarTabelaTiposLogradouro(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"tipo_logradouro"_s})) return;
  for (const QString& t :
       {u"departamentos"_s, u"pessoas_contratos_trabalho"_s, u"pessoas"_s, u"candidatos"_s})
    executarSe(conexao, {t + u".end_tipoLogradouro"_s},
               u"update %1 set end_tipoLogradouro = '179' where end_tipoLogradouro = '46'"_s.arg(t),
               db::Params{});
  conexao.Execute(u"delete from tipo_logradouro where codigo = '46'"_s, db::Params{});
  conexao.Execute(u"update tipo_logradouro set sigla = 'O' where codigo = '27'"_s, db::Params{});
}

void TCorrecoesEstrutura::AtualizarCadastroMunicipios20190719(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"tabela_municipios.codigoDV"_s})) return;
  static const char* const kMunicipios[][5] = {
      {"150475", "1504752", "Mojuí dos Campos", "MOJUI DOS CAMPOS", "PA"},
      {"500627", "5006275", "Paraíso das Águas", "PARAISO DAS AGUAS", "MS"},
      {"421265", "4212650", "Pescaria Brava", "PESCARIA BRAVA", "SC"}};
  for (const auto& m : kMunicipios) {
    const db::Params p{{u"codigo"_s, QString::fromUtf8(m[0])},
                       {u"dv"_s, QString::fromUtf8(m[1])},
                       {u"nome"_s, QString::fromUtf8(m[2])},
                       {u"especial"_s, QString::fromUtf8(m[3])},
                       {u"uf"_s, QString::fromUtf8(m[4])}};
    if (conexao.Execute(u"update tabela_municipios set nome = :nome, nomeEspecial = :especial, capital = 'N' "
                        "where codigoDV = :dv"_s,
                        p) == 0)
      conexao.Execute(
          u"insert into tabela_municipios (codigo, codigoDV, nome, nomeEspecial, uf, capital) "
          "values (:codigo, :dv, :nome, :especial, :uf, 'N')"_s,
          p);
  }
}

void TCorrecoesEstrutura::ajustarTabelaHorario(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"horarioTrabalho.entrada"_s, u"horarioTrabalho.interv_entrada"_s,
                         u"horarioTrabalho.interv_saida"_s, u"horarioTrabalho.entrada1"_s,
                         u"horarioTrabalho.intervalo1"_s}))
    return;
  for (const char* sql :
       {"update horarioTrabalho set entrada1 = entrada",
        "update horarioTrabalho set saida1 = saida where interv_entrada is null",
        "update horarioTrabalho set saida1 = interv_entrada where interv_entrada is not null",
        "update horarioTrabalho set entrada2 = interv_saida where interv_saida is not null",
        "update horarioTrabalho set saida2 = saida where interv_entrada is not null",
        "update horarioTrabalho set intervalo1 = 'I' where entrada2 is not null"})
    conexao.Execute(QString::fromLatin1(sql), db::Params{});
}

void TCorrecoesEstrutura::ajusteContratoTrabalho(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"pessoas_contratos_trabalho.contratoVigente"_s})) return;
  correcoes::semTriggers(conexao, u"pessoas_contratos_trabalho"_s, {u"tr_pessoas_contrato_trab"_s}, [&] {
    conexao.Execute(
        u"update pessoas_contratos_trabalho set contratoVigente = '1' where idPessoa in (select "
        "idPessoa from pessoas_contratos_trabalho group by idPessoa having count(*) = 1)"_s,
        db::Params{});
  });
}

void TCorrecoesEstrutura::ajustaUtilizaBilheteEletronico(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(
      conexao, {u"func_vt.bilheteEletronico"_s, u"func_vt.utilizaBilheteEletronico"_s},
      u"update func_vt set utilizaBilheteEletronico = '1' where trim(bilheteEletronico) ~ '^[0-9]+$'"_s,
      db::Params{});
}

void TCorrecoesEstrutura::atualizarCandidatosInternos(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"candidatos.idPessoaInterna"_s, u"candidatos.status"_s})) return;
  conexao.Execute(
      u"update candidatos c set status = 'E' where formaInscricao = 'I' and idPessoaInterna is not "
      "null and not exists (select 1 from pessoas p where p.id = c.idPessoaInterna)"_s,
      db::Params{});
  conexao.Execute(
      u"update candidatos c set status = 'E' where exists (select 1 from pessoas p where p.id = "
      "c.idPessoaInterna and p.inativo <> '0')"_s,
      db::Params{});
}

void TCorrecoesEstrutura::gerarRelacionamentoDiagnosticosExames(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(
      conexao, {u"smt_exames_clinicos.codDiagnosticoCID"_s, u"smt_exames_clinicos_diag"_s},
      u"insert into smt_exames_clinicos_diag (idExameClinico, codDiagnosticoCID) select e.id, "
      "e.codDiagnosticoCID from smt_exames_clinicos e where nullif(trim(e.codDiagnosticoCID), '') is not "
      "null and not exists (select 1 from smt_exames_clinicos_diag d where d.idExameClinico = e.id and "
      "d.codDiagnosticoCID = e.codDiagnosticoCID)"_s,
      db::Params{});
}

void TCorrecoesEstrutura::removerDuplicidadePeriodoPessoas(db::Connection& conexao, IProgressoAnalise*) {
  // Of each pair's rows, ordered by processing and then by the partial
  // processing, nulls last, the last one stays.
  executarSe(conexao, {u"pt_periodos_pessoas.processadoParcial"_s},
             uR"(
delete from pt_periodos_pessoas x using (
  select id, row_number() over (partition by idPessoa, idPeriodo
                                order by processado desc nulls first, processadoParcial desc nulls first,
                                         id desc) as ordem
    from pt_periodos_pessoas) o
 where x.id = o.id and o.ordem > 1)"_s,
             db::Params{});
}

void TCorrecoesEstrutura::CorrigirDadosHierarquia(db::Connection& conexao, IProgressoAnalise*) {
  restaurarFones(conexao, u"kelpo_hierarquias_bkp"_s, u"hierarquias"_s);
  restaurarFones(conexao, u"hist_kelpo_hierarquias_bkp"_s, u"hist_hierarquias"_s);
}

void TCorrecoesEstrutura::DesativarHierarquiasTipoCEI(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {u"hierarquias.esocial_status"_s},
             u"update hierarquias set esocial_status = -1 where trim(tipoInscricao) = '2' and esocial_status "
             "is distinct from -1"_s,
             db::Params{});
}

void TCorrecoesEstrutura::DesativarHorariosDeControleInterno(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {u"horarioTrabalho.esocial_status"_s},
             u"update horarioTrabalho set esocial_status = -1 where id in (-1, 0) and esocial_status is "
             "distinct from -1"_s,
             db::Params{});
}

void TCorrecoesEstrutura::ajustarCAEPFE_CNOestabelecimento(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {u"estabelecimentos.tipoInscricao"_s},
             u"update estabelecimentos set tipoInscricao = '4' where tipoInscricao = '2'"_s, db::Params{});
}

void TCorrecoesEstrutura::ajustarCodTerceirosDepartamento(db::Connection& conexao, IProgressoAnalise*) {
  for (const QString& t : {u"hist_departamentos"_s, u"departamentos"_s})
    executarSe(
        conexao, {t + u".codTerceiros"_s},
        u"update %1 set codTerceiros = lpad(trim(codTerceiros), 4, '0') where trim(codTerceiros) <> '' "
        "and length(trim(codTerceiros)) < 4"_s.arg(t),
        db::Params{});
}

void TCorrecoesEstrutura::RemoverEventosHierarquiasSemFaseamento(db::Connection& conexao,
                                                                 IProgressoAnalise*) {
  if (!existem(conexao, {u"esocial_protocolo"_s, u"hierarquias.faseamento"_s})) return;
  conexao.Execute(
      u"delete from esocial_protocolo p where p.protocolo is null and exists (select 1 from "
      "hierarquias h where h.codigo = p.codigoHierarquia_kelpo and coalesce(h.faseamento::text, '0') "
      "in ('0', ''))"_s,
      db::Params{});
  for (const char* t :
       {"s1070", "s1060", "s1050", "s1040", "s1035", "s1030", "s1020", "s1010", "s1005", "s1000"}) {
    const QString tabela = QString::fromLatin1(t) + u"_0_v_2_4_01"_s;
    executarSe(
        conexao, {tabela + u".kelpo_id"_s},
        u"delete from %1 s where not exists (select 1 from esocial_protocolo p where lower(p.tabela_esocial) "
        "= :tabela and p.id_esocial = s.kelpo_id)"_s.arg(tabela),
        {{u"tabela"_s, tabela}});
  }
  // Rewriting the latest return makes the protocol triggers set each record's status again.
  conexao.Execute(
      u"update esocial_protocolo p set codigo_retorno = codigo_retorno where p.codigo_retorno is not "
      "null and p.id = (select max(q.id) from esocial_protocolo q where q.tabela_esocial is not "
      "distinct from p.tabela_esocial and q.codigoHierarquia_kelpo is not distinct from "
      "p.codigoHierarquia_kelpo and q.chave_kelpo is not distinct from p.chave_kelpo)"_s,
      db::Params{});
}

void TCorrecoesEstrutura::CorrigirGruposEventoseSocial(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {u"esocial_eventos.grupo"_s},
             uR"(
update esocial_eventos set grupo = case
  when upper(trim(evento)) in ('S-1000', 'S-1005', 'S-1010', 'S-1020', 'S-1030', 'S-1035', 'S-1040', 'S-1050',
                               'S-1060', 'S-1070', 'S-1080') then '1'
  when upper(trim(evento)) in ('S-2190', 'S-2200', 'S-2205', 'S-2206', 'S-2210', 'S-2220', 'S-2230', 'S-2240',
                               'S-2241', 'S-2250', 'S-2298', 'S-2299', 'S-2300', 'S-2306', 'S-2399', 'S-2400',
                               'S-3000', 'S-4000', 'S-2260') then '2'
  when upper(trim(evento)) in ('S-1200', 'S-1202', 'S-1207', 'S-1210', 'S-1250', 'S-1260', 'S-1270', 'S-1280',
                               'S-1295', 'S-1298', 'S-1299', 'S-1300') then '3'
  else grupo end)"_s,
             db::Params{});
}

void TCorrecoesEstrutura::CorrigirStatusRegistrosProcessados(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(
      conexao, {u"esocial_protocolo.versao_leiaute"_s},
      u"update esocial_protocolo set protocolo = protocolo where versao_leiaute = '02_04_02' and recibo "
      "is not null and protocolo is not null and codigo_retorno in ('200', '201', '202')"_s,
      db::Params{});
}

void TCorrecoesEstrutura::CorrigirMunicipioEnderecoColaborador(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"esocial_versao.ativo"_s, u"esocial_protocolo"_s, u"pessoas.codMunicipioOrigem"_s}))
    return;
  const db::ResultSet versao =
      conexao.Query(u"select trim(versao) from esocial_versao where ativo::text = '1' limit 1"_s);
  if (versao.rows.empty()) return;
  QStringList tabelas;
  if (existem(conexao, {u"s2200_0_v_2_4_01.codMunic_Kelpo_2"_s})) tabelas << u"s2200_0_v_2_4_01"_s;
  if (versao.rows[0][0].toString() == u"02.04.02"_s &&
      existem(conexao, {u"s2200_0_v_2_4_02.codMunic_Kelpo_2"_s}))
    tabelas << u"s2200_0_v_2_4_02"_s;
  if (tabelas.isEmpty()) return;
  QStringList partes;
  for (const QString& t : tabelas)
    partes << u"select kelpo_chave, codMunic_Kelpo_1, codMunic_Kelpo_2 from %1"_s.arg(t);
  const db::ResultSet pessoas = conexao.Query(
      uR"(
select distinct pe.id, pe.sexo from esocial_protocolo p
  join (%1) s on s.kelpo_chave::text = p.chave_kelpo
  join pessoas pe on pe.id::text = p.chave_kelpo
 where upper(p.tabela_kelpo) = 'PESSOAS_CADASTRO_INI_VINC' and p.recibo is not null
   and pe.codMunicipioOrigem = substr(s.codMunic_Kelpo_2, 1, 6)
   and pe.codMunicipio is distinct from substr(s.codMunic_Kelpo_1, 1, 6))"_s.arg(
          partes.join(u" union all "_s)));
  for (const db::Row& p : pessoas.rows)
    for (const rtl::Variant& sexo : {rtl::Variant(), p[1]})
      correcoes::tentar(conexao, [&] {
        conexao.Execute(
            u"update pessoas set sexo = :sexo, origem_cadastro = :origem, retificacao = '0', "
            "dataAlteracao = localtimestamp where id = :id"_s,
            {{u"sexo"_s, sexo}, {u"origem"_s, ORIGEM_PROPRIA}, {u"id"_s, p[0]}});
      });
}

}  // namespace kelpo::core
