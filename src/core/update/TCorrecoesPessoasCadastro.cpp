// People's registers moved to new columns and to the eSocial code lists.
#include "core/update/CorrecoesComuns.h"
#include "core/update/TCorrecoesPessoas.h"
#include "core/update/TabelasCodigos.h"
#include "platform/db/Connection.h"

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;
using correcoes::executarSe;
using correcoes::existem;

constexpr auto kStatusCorrigivel =
    "(esocial_status is null or esocial_status <= 5 or esocial_status in (6, 12, 15, 16, 99))";

}  // namespace

void TCorrecoesPessoas::AdequacaoCadastro(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"pessoas"_s})) return;
  const bool nacionalidade =
      existem(conexao, {u"pessoas.codNacionalidade"_s, u"pessoas.idPaisNacionalidade"_s});
  const bool chegada = existem(conexao, {u"pessoas.anoChegada"_s, u"pessoas.dataChegada"_s});
  const bool nacionalidadeCandidatos =
      existem(conexao, {u"candidatos.codNacionalidade"_s, u"candidatos.idPaisNacionalidade"_s});

  if (existem(conexao, {u"camposObrigatorios"_s})) {
    conexao.Execute(u"delete from camposObrigatorios where lower(campo) = 'deficiente'"_s, db::Params{});
    conexao.Execute(
        u"update camposObrigatorios set campo = 'idpaisnacionalidade' where lower(campo) = "
        "'codnacionalidade'"_s,
        db::Params{});
  }
  executarSe(conexao, {u"pessoas_transferencias"_s, u"pessoas.dataTransferenciaEntrada"_s},
             uR"(
insert into pessoas_transferencias (idPessoa, idPessoaOrigem, matriculaOrigem, cnpjEmpresaOrigem, dataAdmissao)
select a.id, o.id, o.codigo, h.numInscricao, o.dataAdmissao
  from pessoas a
  join pessoas o on o.cpf = a.cpf and o.id <> a.id and o.tipoPessoa in ('F', 'S')
   and o.dataRescisao::date = a.dataTransferenciaEntrada::date
  left join hierarquias h on h.codigo = o.codHierarquia
 where a.tipoPessoa in ('F', 'S') and a.dataTransferenciaEntrada is not null
   and not exists (select 1 from pessoas_transferencias t where t.idPessoa = a.id and t.idPessoaOrigem = o.id))"_s,
             db::Params{});
  if (existem(conexao, {u"tabela_paises.cod_rais"_s}))
    for (const QStringList& pais : tabelascodigos::paises().linhas)
      if (!pais[2].isEmpty())
        conexao.Execute(
            u"update tabela_paises set cod_rais = :rais where cod_rais is null and cod_eSocial = :esocial"_s,
            {{u"rais"_s, pais[2]}, {u"esocial"_s, pais[0]}});

  const QString deficiente =
      u"update %1 set deficiente = case trim(deficiente) when '1' then 'F' when '2' then 'A' when '3' then "
      u"'V' "
      "when '4' then 'I' when '6' then 'R' when '0' then null when '5' then null else deficiente end "
      "where deficiente is not null"_s;
  for (const QString& t : {u"pessoas"_s, u"hist_pessoas"_s, u"candidatos"_s}) {
    if (!existem(conexao, {t})) continue;
    const bool pessoa = t != u"candidatos"_s;
    if (pessoa && chegada && existem(conexao, {t + u".anoChegada"_s}))
      conexao.Execute(
          u"update %1 set dataChegada = to_date(trim(anoChegada) || '0101', 'YYYYMMDD') where "
          "dataChegada is null and length(trim(anoChegada)) = 4 and trim(anoChegada) ~ '^[0-9]{4}$'"_s.arg(t),
          db::Params{});
    if (pessoa)
      executarSe(
          conexao, {t + u".tipoRegimeJornada"_s, t + u".idHorarioTrabalho"_s},
          u"update %1 set tipoRegimeJornada = '1' where idHorarioTrabalho is not null and tipoRegimeJornada "
          "is null"_s.arg(t),
          db::Params{});
    executarSe(conexao, {t + u".estadoCivil"_s},
               u"update %1 set estadoCivil = null where estadoCivil = '6'"_s.arg(t), db::Params{});
    executarSe(conexao, {t + u".deficiente"_s}, deficiente.arg(t), db::Params{});
    executarSe(
        conexao, {u"pessoas.idPaisEndereco"_s, u"tabela_paises"_s},
        u"update pessoas set idPaisEndereco = (select min(id) from tabela_paises where cod_eSocial = '001') "
        "where idPaisEndereco is null and (end_tipoLogradouro is not null or codMunicipio is not null or "
        "end_uf is not null or end_cep is not null)"_s,
        db::Params{});
    if ((pessoa ? nacionalidade : nacionalidadeCandidatos) && existem(conexao, {t + u".codNacionalidade"_s}))
      conexao.Execute(
          u"update %1 x set idPaisNacionalidade = (select min(p.id) from tabela_paises p where "
          "p.cod_rais = case trim(x.codNacionalidade) when '20' then '10' else "
          "trim(x.codNacionalidade) end) where nullif(trim(x.codNacionalidade), '') is not null"_s.arg(t),
          db::Params{});
  }
}

void TCorrecoesPessoas::CorrigirDadosCadastraisPessoaseSocial(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(
      conexao, {u"pessoas_dependentes.tipoDependente"_s},
      u"update pessoas_dependentes set tipoDependente = case trim(grauParentesco) when '2' then '01' "
      "when '6' then '02' when '8' then '99' else tipoDependente end where trim(tipoDependente) is null "
      "or trim(tipoDependente) = ''"_s,
      db::Params{});
  executarSe(
      conexao, {u"pessoas.natureza_atividade"_s, u"pessoas.codVinculo"_s},
      u"update pessoas set natureza_atividade = case when trim(codVinculo) in ('10', '15', '60', '65') then "
      "'1' when trim(codVinculo) in ('20', '25', '70', '75') then '2' else natureza_atividade end where "
      "coalesce(trim(natureza_atividade), '') = '' and %1"_s.arg(QLatin1String(kStatusCorrigivel)),
      db::Params{});
  executarSe(
      conexao, {u"pessoas.tipoRegimePrev"_s, u"pessoas.codVinculo"_s},
      u"update pessoas set tipoRegimePrev = case when codCategoria = '21' and codVinculo = '30' then '2' "
      "when codVinculo not in ('30', '31', '35') then '1' else tipoRegimePrev end where "
      "coalesce(trim(tipoRegimePrev), '') = '' and %1"_s.arg(QLatin1String(kStatusCorrigivel)),
      db::Params{});
}

void TCorrecoesPessoas::UpdateCategoriaEsocial(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"pessoas.categoriaesocial"_s, u"pessoas.codcategoriaesocial"_s})) return;
  correcoes::semTriggers(conexao, u"pessoas"_s, {}, [&] {
    conexao.Execute(
        u"update pessoas set codcategoriaesocial = categoriaesocial where categoriaesocial is not null"_s,
        db::Params{});
  });
}

void TCorrecoesPessoas::UpdateCategoriaEsocialEstagiarios(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {u"pessoas.codCategoriaESocial"_s},
             u"update pessoas set codCategoriaESocial = '901' where tipoPessoa = 'E' and "
             "coalesce(trim(codCategoriaESocial), '') = ''"_s,
             db::Params{});
}

void TCorrecoesPessoas::UpdateDataAlteracaoCadastro(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {u"pessoas.dataAlteracaoCadastro"_s},
             u"update pessoas set dataAlteracaoCadastro = dataAlteracao::date, origem_cadastro = null where "
             "dataAlteracaoCadastro is null"_s,
             db::Params{});
}

void TCorrecoesPessoas::UpdateDataAlteracaoContrato(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {u"pessoas.dataAlteracaoContrato"_s},
             u"update pessoas set dataAlteracaoContrato = dataAlteracao::date, origem_cadastro = null where "
             "dataAlteracaoContrato is null"_s,
             db::Params{});
}

void TCorrecoesPessoas::UpdateDataInicioAutonomo(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"pessoas.DataAdmissaoAutonomo"_s})) return;
  correcoes::semTriggers(conexao, u"pessoas"_s, {}, [&] {
    conexao.Execute(
        u"update pessoas set DataAdmissaoAutonomo = date_trunc('day', DataAdmissaoAutonomo) where "
        "DataAdmissaoAutonomo is not null and DataAdmissaoAutonomo <> date_trunc('day', "
        "DataAdmissaoAutonomo)"_s,
        db::Params{});
  });
}

void TCorrecoesPessoas::corrigirDataAlteracaoPessoas(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(conexao, {u"pessoas.dataAlteracao"_s},
             u"update pessoas set dataAlteracao = date_trunc('second', dataAlteracao) where dataAlteracao <> "
             "date_trunc('second', dataAlteracao)"_s,
             db::Params{});
}

void TCorrecoesPessoas::preencherTipoRegimePrevHistorico(db::Connection& conexao, IProgressoAnalise*) {
  executarSe(
      conexao, {u"hist_pessoas.tipoRegimePrev"_s, u"hist_pessoas.hist_ano"_s},
      u"update hist_pessoas h set tipoRegimePrev = pe.tipoRegimePrev from pessoas pe where pe.id = h.id and "
      "h.hist_ano >= 2018 and h.tipoRegimePrev is null and pe.tipoRegimePrev is not null"_s,
      db::Params{});
}

void TCorrecoesPessoas::atualizarEscolaridadeESocial(db::Connection& conexao, IProgressoAnalise*) {
  if (!existem(conexao, {u"tabela_grauEscolaridades.codESocial"_s})) return;
  correcoes::semTriggers(conexao, u"tabela_grauEscolaridades"_s, {u"TR_PESSOAS_ESCOLARIDADE"_s}, [&] {
    conexao.Execute(
        u"update tabela_grauEscolaridades set codESocial = case trim(codCaged) when '10' then '01' "
        "when '20' then '02' when '25' then '03' when '30' then '04' when '35' then '05' when '40' then "
        "'06' when '45' then '07' when '50' then '08' when '55' then '09' when '65' then '11' when '75' "
        "then '12' end"_s,
        db::Params{});
  });
}

}  // namespace kelpo::core
