// Code and data functions of the eSocial helper package: findings, phase-in,
// employer inscription, worker categories, code lookups and text for XML.
#include "core/schema/packages/PacoteESocial.h"

namespace kelpo::core::pacotes {

namespace {

constexpr TRotina kRotinas[] = {
    {"log", u"chave varchar, evento varchar, descricao varchar", u"void", u"",
     uR"(insert into criticas_esocial_tmp (chave, evento, descricao) values (chave, evento, descricao);)"},

    {"addCritica", u"pChave varchar, pEvento varchar, pDescricao varchar", u"numeric", u"",
     uR"(insert into criticas_esocial_tmp (chave, evento, descricao) values (pChave, pEvento, pDescricao);
return pChave::numeric;)"},

    {"GetDataFaseamentoHierarquia", u"pCodHierarquia varchar, pESocialEvento varchar", u"oracle.date",
     u"h record;\nv_data oracle.date;\nv_publico boolean;",
     uR"(select x.tipoinscricao, x.numinscricao, x.classificacaotributaria, x.cnpjentefederativo into h
  from hierarquias x where x.codigo = trim(pCodHierarquia) limit 1;
if not found then
  return null;
end if;
v_publico := coalesce(h.classificacaotributaria, '') = '85';
-- The employer's head office stands for it; a public body without one
-- answers through its federative entity.
with sede as (
  select trim(o.faseamento::text) as fase, o.tipoinscricao::text as tipo from hierarquias o
   where o.tipoinscricao = h.tipoinscricao
     and ((o.tipoinscricao = '1' and substr(o.numinscricao, 9, 4) = '0001') or length(o.codigo) = 2)
     and (v_publico or left(o.numinscricao, 8) = left(h.numinscricao, 8))),
ente as (
  select trim(o.faseamento::text) as fase, o.tipoinscricao::text as tipo from hierarquias o
   where v_publico and o.numinscricao = h.cnpjentefederativo and not exists (select 1 from sede)),
f as (select * from sede union all select * from ente)
select max(case f.fase
             when '1' then t.inicio_fase1
             when '2' then t.inicio_fase2
             when '3' then case when f.tipo = '3' and upper(pESocialEvento) between 'S-1200' and 'S-1300'
                                then make_date(2021, 7, 19)::oracle.date else t.inicio_fase3 end
             when '4' then t.inicio_fase4
           end)
  into v_data
  from f
  cross join esocial_versao_tabelas t
  join esocial_versao v on v.id = t.id_esocial_versao
 where upper(t.nomeevento) = upper(pESocialEvento) and v.ativo = '1'
   and (upper(pESocialEvento) not in ('S-2210', 'S-2220', 'S-2240') or v.versao = 'S.01.00.00');
return v_data;)"},

    {"GetFaseHierarquia", u"pNumInscricao varchar", u"integer", u"v_fase integer;",
     uR"(-- Pairing each match with every row of its inscription leaves one row only
-- when the inscription is unique.
select h.faseamento::integer into strict v_fase
  from hierarquias h join hierarquias o on o.tipoinscricao = h.tipoinscricao and o.numinscricao = h.numinscricao
 where (h.tipoinscricao = '1' and substr(h.numinscricao, 9, 4) = '0001' and left(h.numinscricao, 8) = left(pNumInscricao, 8))
    or (h.tipoinscricao <> '1' and h.numinscricao = pNumInscricao);
return v_fase;
exception when others then
  return null;)"},

    {"GetNumInscricaoHierarquia", u"naturezaJuridica varchar, numInscricao varchar", u"varchar", u"",
     uR"(if length(numInscricao) = 11 or nullif(trim(naturezaJuridica), '') is null
   or naturezaJuridica in ('1015', '1040', '1074', '1163') then
  return numInscricao;
end if;
return left(numInscricao, 8);)"},

    {"GetTipoInscricaoHierarquia", u"tipoInscricaoKelpo varchar", u"varchar", u"",
     uR"(return case tipoInscricaoKelpo when '1' then '1' when '2' then '0' when '3' then '2' end;)"},

    {"isTSV", u"codCategoria varchar", u"numeric", u"",
     uR"(if codCategoria in ('101', '102', '103', '104', '105', '106', '107', '108', '111', '301', '302', '303', '306',
                    '307', '309', '310', '312') then
  return 0;
end if;
return 1;)"},

    {"isTSVOpcional", u"codCategoria varchar", u"numeric", u"",
     uR"(if codCategoria in ('311', '313', '501', '701', '711', '712', '741', '751', '781', '903', '904') then
  return 1;
end if;
return 0;)"},

    {"GetCodLogradouroEsocial", u"pCodLogradouroKelpo varchar", u"varchar", u"",
     uR"(return (select t.sigla from tipo_logradouro t where t.codigo = pCodLogradouroKelpo limit 1);)"},

    {"GetCodigoMunicipioDV", u"codigo_municipio varchar", u"varchar", u"",
     uR"(return (select max(m.codigodv)::varchar from tabela_municipios m where m.codigo = trim(codigo_municipio));)"},

    {"GetTipoAltEsocialPessoas", u"", u"varchar", u"",
     uR"(return nullif(current_setting('pck_kelpo_esocial.record_alt_pessoas_retificacao', true), '');)"},

    {"IsColaboradorAtivo", u"pDataRescisao oracle.date, pEventoEsocial varchar, pHierarquia varchar",
     u"boolean", u"",
     uR"(if pDataRescisao is null then
  return true;
end if;
if exists (select 1 from esocial_versao v where v.ativo = '1')
   and pDataRescisao >= pck_kelpo_esocial.getdatafaseamentohierarquia(pHierarquia, pEventoEsocial) then
  return true;
end if;
return false;)"},

    {"getCnpjSindicato", u"pId numeric", u"varchar", u"",
     uR"(return (select s.numinscricao from sindicatos s where s.id = pId);)"},

    {"getCnpjHistSindicato", u"pId numeric, pMes numeric, pAno numeric", u"varchar", u"",
     uR"(return (select s.numinscricao from hist_sindicatos s where s.id = pId and s.hist_mes = pMes and s.hist_ano = pAno
        limit 1);)"},

    {"getCodRetencaoIR", u"tipoPessoa varchar, codCategoria varchar, tipoProcesso varchar", u"varchar", u"",
     uR"(return case
  when tipoPessoa in ('T', 'P') then '3533'
  when tipoProcesso = 'RRA' then '1889'
  when tipoProcesso = 'PLR' then '3562'
  when codCategoria in ('201', '202', '701', '711', '712', '731', '734', '738', '741', '751', '771', '781') then '0588'
  else '0561'
end;)"},

    {"getHorasSemanais", u"pId numeric", u"varchar", u"",
     uR"(return (select trim_scale(c.ch_semanal::numeric)::varchar from cargahoraria c where c.id = pId);)"},

    {"getTipoFolha", u"pId numeric", u"varchar", u"",
     uR"(return (select g.tipofolha from fp_grupos_pagamento g where g.id = pId);)"},

    {"getPaisESocial", u"pId numeric", u"varchar", u"",
     uR"(return (select p.cod_esocial from tabela_paises p where p.id = pId);)"},

    {"getEscolaridadeESocial", u"pId numeric", u"varchar", u"",
     uR"(return (select g.codesocial from tabela_grauescolaridades g where g.id = pId);)"},

    {"isCV", u"pId numeric", u"numeric", u"v_cat varchar;",
     uR"(select p.codcategoriaesocial into v_cat from pessoas p where p.id = pId;
if not found then
  return null;
end if;
return pck_kelpo_esocial.istsv(v_cat);)"},

    {"getEsquemaPrincipal", u"pCodigo varchar", u"varchar", u"v_esquema varchar;",
     uR"(select trim(h.esquemaprincipal) into v_esquema from hierarquias h
 where h.codigo = pCodigo and h.esocialunificado = '1' limit 1;
return nullif(v_esquema, '');
exception when others then
  return null;)"},

    {"getSqlInfoEmpregador", u"pCodigo varchar, pEsquema varchar", u"varchar", u"",
     uR"(-- The schema and the code come from data: quoted, never pasted.
return format('select case h.tipoinscricao when ''1'' then ''1'' when ''2'' then ''0'' when ''3'' then ''2'' end as tipoInscricao, '
              'h.numInscricao, h.codNaturezaJuridica from %shierarquias h where h.codigo = %L',
              case when nullif(trim(pEsquema), '') is not null then quote_ident(lower(trim(pEsquema))) || '.' else '' end,
              trim(pCodigo));)"},

    {"getEsquemasUnificados", u"pEsquemaPrincipal varchar, pNumInscricao varchar", u"varchar",
     u"s record;\nv_codigo varchar;\nv_res varchar := '';",
     uR"(for s in select n.nspname from pg_namespace n
          where n.nspname not like 'pg\_%' and n.nspname <> 'information_schema'
            and upper(n.nspname) <> 'KELPOEXPORTADOR' and upper(n.nspname) <> upper(coalesce(pEsquemaPrincipal, ''))
          order by n.nspname loop
  -- A schema without the table, or out of reach, is skipped.
  begin
    continue when to_regclass(format('%I.hierarquias', s.nspname)) is null;
    for v_codigo in execute format('select h.codigo from %I.hierarquias h where upper(h.esquemaprincipal) = upper($1) '
                            'and h.cnpjentefederativo = $2', s.nspname)
        using pEsquemaPrincipal, pNumInscricao loop
      if nullif(trim(v_codigo), '') is not null then
        v_res := concat(v_res, case when v_res = '' then '' else ';' end, s.nspname, ',', v_codigo);
      end if;
    end loop;
  exception when others then
    null;
  end;
end loop;
return nullif(v_res, '');)"},

    {"isDeveEnviarSexoDep", u"pId numeric, pEvento varchar", u"varchar", u"p record;\nv_data oracle.date;",
     uR"(select x.codcategoriaesocial, x.tiporegimeprev, x.tipoadmissaoesocial, x.dataadmissao,
       x.datatransferenciaentrada, x.codhierarquia into p
  from pessoas x where x.id = pId;
if not found then
  return '0';
end if;
if pck_kelpo_esocial.istsv(p.codcategoriaesocial) <> 0 or coalesce(nullif(trim(p.tiporegimeprev::text), ''), '0') <> '2' then
  return '0';
end if;
if pEvento = 'S-2200' then
  v_data := case when trim(p.tipoadmissaoesocial::text) in ('1', '6') then p.dataadmissao
                 else coalesce(p.datatransferenciaentrada, p.dataadmissao) end;
  if v_data < pck_kelpo_esocial.getdatafaseamentohierarquia(p.codhierarquia, 'S-2200') then
    return '0';
  end if;
end if;
return '1';
exception when others then
  return '0';)"},

    {"isAgentePublico", u"codCategoria varchar", u"numeric", u"",
     uR"(if codCategoria in ('301', '302', '303', '304', '305', '306', '307', '308', '309', '310', '311', '312', '313',
                    '401', '410', '751', '771') then
  return 1;
end if;
return 0;)"},

    {"trocarEscapes", u"conteudo varchar", u"varchar", u"",
     uR"(if nullif(trim(conteudo), '') is null then
  return conteudo;
end if;
-- The ampersand first, so the entities are not escaped again.
return replace(replace(replace(replace(replace(conteudo, '&', '&amp;'), '>', '&gt;'), '<', '&lt;'), '"', '&quot;'),
               '''', '&apos;');)"},

    {"trocarEspeciais", u"conteudo varchar", u"varchar", u"v_texto varchar;",
     uR"(if nullif(trim(conteudo), '') is null then
  return conteudo;
end if;
v_texto := translate(conteudo, 'àâäåëêôûãöõòáéèíìïîóúùçüÀÂÄÅÊÈËÔÛÃÕÖÒÁÉÍÌÏÎÓÚÇÜÙºªÑñ',
                     'aaaaeeouaoooaeeiiiiouucuAAAAEEEOUAOOOAEIIIIOUCUUoaNn');
v_texto := pck_kelpo_esocial.trocarescapes(v_texto);
return regexp_replace(v_texto, '[^A-Za-z0-9[:space:]&;.,[]', '', 'g');)"},

    {"strParaXML", u"conteudo varchar", u"varchar", u"",
     uR"(return pck_kelpo_esocial.trocarespeciais(conteudo);)"},
};

}  // namespace

std::span<const TRotina> rotinasESocialFuncoes() {
  return kRotinas;
}

}  // namespace kelpo::core::pacotes
